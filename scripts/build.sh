#!/usr/bin/env bash
# Configures and builds Zelkamo in build/ (Release, or as ZELKAMO_BUILD_TYPE says).
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=${ZELKAMO_BUILD_TYPE:-Release}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build build
