#!/usr/bin/env bash
# Builds Zelkamo with its tests on this machine with the portable extended
# format instead of the x87 unit (in build-portable) and runs the test suite.
# The command line and every library below it are built: the screen dialogue
# does its arithmetic through the same libraries, and the arm64 cross build
# runs the whole suite, the screen's included, in the portable format.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-portable -G Ninja -DZELKAMO_PORTABLE_EXTENDED=ON -DZELKAMO_SCREEN_DIALOGUE=OFF -DZELKAMO_TESTS=ON >/dev/null
cmake --build build-portable
ctest --test-dir build-portable --output-on-failure -j "$(nproc)"
