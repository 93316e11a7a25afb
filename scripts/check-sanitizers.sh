#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there. The end-to-end tests start
# the real program in pseudo-terminals, so it runs sanitized too. Any report,
# in a test or in a program it starts, ends that process and fails the script.
#
#   arguments   passed to cmake when configuring
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-asan"

# Line tables (-g1) are all that a report's stack trace needs, at a fifth less build time than full debug information.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DZELKAMO_SANITIZE=ON -DZELKAMO_TESTS=ON "$@" >/dev/null
# A build without the sanitizers would pass for the wrong reason.
if ! grep -q -- '-fsanitize=address,undefined' "$build/build.ninja"; then
  echo "check-sanitizers: $build is not sanitized (is cmake/sanitizers.cmake included?)" >&2
  exit 1
fi
cmake --build "$build"

# A report ends its process with an exit status of its own (66 address or
# leak, 67 undefined behaviour), which no test expects of the program: the
# tests that expect 1 after a run-time error cannot mistake one for it.
# AddressSanitizer also writes its reports to files, one per process, so that
# those of programs whose output only a pseudo-terminal saw are not lost.
reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:exitcode=66:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=67"
# Leaks of the libraries, each with its reason in the file; a suppressed one writes no report.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?

if compgen -G "$reports/*" >/dev/null; then
  echo "check-sanitizers: sanitizer reports:" >&2
  for report in "$reports"/*; do
    echo "--- $report" >&2
    cat "$report" >&2
  done
  status=1
fi
exit "$status"
