#!/usr/bin/env bash
# Installs what is missing, builds Zelkamo with its tests and runs every check:
# the source format, the includes against the layer tables, the test suite,
# installation and the Debian package, the suite with the portable extended
# format and in the arm64 and s390x cross builds under qemu-user, the result
# texts of all four builds compared, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, valgrind's memcheck, and each fuzz target for
# FUZZ_SECONDS (default 60) seconds.
# A stage that fails does not stop the others; the script fails when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests

passed=0
failed=()
# stage NAME COMMAND...: runs one check and counts it as passed or failed.
stage() {
  local name=$1 started=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  if [[ $status -eq 0 ]]; then
    passed=$((passed + 1))
    echo "== $name: passed in $((SECONDS - started)) s"
  else
    failed+=("$name")
    echo "== $name: FAILED (exit $status) after $((SECONDS - started)) s" >&2
  fi
}

stage "format" bash scripts/check-format.sh
stage "layers" bash scripts/check-layers.sh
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

echo "stages: $passed passed, ${#failed[@]} failed in $SECONDS s"
if [[ ${#failed[@]} -gt 0 ]]; then
  printf 'failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
