#!/usr/bin/env bash
# Builds Zelkamo with its tests for another Debian architecture, arm64 or s390x,
# with Debian's cross compiler (in build-arm64 or build-s390x) and runs the test
# suite under qemu-user; for arm64 also makes the Debian package and checks it.
# Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."

architecture=${1:-}
case "$architecture" in
  arm64) triplet=aarch64-linux-gnu ;;
  s390x) triplet=s390x-linux-gnu ;;
  *)
    echo "usage: bash scripts/cross-test.sh arm64|s390x" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh --cross-"$architecture"
build=build-$architecture
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$triplet.cmake" -DZELKAMO_TESTS=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
if [[ "$architecture" == arm64 ]]; then
  bash scripts/check-package.sh "$build"
fi
