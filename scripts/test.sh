#!/usr/bin/env bash
# Installs what is missing, builds Zelkamo with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh -DZELKAMO_TESTS=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
