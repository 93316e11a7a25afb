#!/usr/bin/env bash
# Installs what is missing, builds Zelkamo with its tests and runs every check:
# the test suite, installation and the Debian package, the suite with the
# portable extended format and in the arm64 and s390x cross builds under
# qemu-user, the result texts of all four builds compared, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, valgrind's memcheck, and
# each fuzz target for FUZZ_SECONDS (default 60) seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests

passed=0
stage() {
  echo "== $1"
  shift
  "$@"
  passed=$((passed + 1))
}

stage "build" bash scripts/build.sh -DZELKAMO_TESTS=ON
stage "test suite" ctest --test-dir build --output-on-failure -j "$(nproc)"
stage "installation and package" bash scripts/check-package.sh build
stage "portable extended format" bash scripts/portable-test.sh
stage "cross build arm64 (qemu)" bash scripts/cross-test.sh arm64
stage "cross build s390x (qemu)" bash scripts/cross-test.sh s390x
stage "result texts of every build" bash scripts/compare-results.sh
stage "sanitizers" bash scripts/check-sanitizers.sh
stage "valgrind memcheck" bash scripts/check-valgrind.sh build
stage "fuzzing" bash scripts/fuzz.sh
echo "stages: $passed passed, 0 failed"
