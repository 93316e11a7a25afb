#!/usr/bin/env bash
# Runs every GoogleTest executable of a built tree under valgrind's memcheck
# and fails on any memory error or definite leak. Programs that the tests
# start (the end-to-end tests' pseudo-terminal children) are not traced.
#
#   check-valgrind.sh [build-dir]     (default: build)
#
# Valgrind runs x87 instructions on 64-bit doubles and does not raise the x87
# exception flags. Cases whose expected values rest on the 80-bit extended
# format (exact digits of the number conversions, ties in the formatter, the
# catalogue's correctly rounded factors) or on the trapped division by zero
# therefore fail under valgrind with no memory fault at all. Those cases carry
# the CTest label x87 (tests/CMakeLists.txt says how) and run in a second,
# memory-only pass: their assertions may fail there, but a memcheck error still
# fails the script. So every test case runs under memcheck, the replay of the
# fuzz corpora (regressions_test) among them, which puts parseNumber,
# numberText and formatSignificant through inputs far from the tests' own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}  # relative to the repository, or absolute

command -v valgrind >/dev/null || { echo "check-valgrind: valgrind is not installed" >&2; exit 1; }
command -v jq >/dev/null || { echo "check-valgrind: jq is not installed" >&2; exit 1; }
# cases: "EXECUTABLE<tab>CASE<tab>LABEL" for each GoogleTest case that ctest
# runs, LABEL being x87 or -, read from ctest's own description of its tests.
cases() {
  ctest --test-dir "$build" --show-only=json-v1 | jq -r '
    .tests[] | select((.command[1] // "") | startswith("--gtest_filter="))
    | [.command[0], (.command[1] | ltrimstr("--gtest_filter=")),
       (if any(.properties[]?; .name == "LABELS" and (.value | index("x87"))) then "x87" else "-" end)]
    | @tsv'
}
declare -A case_count=() x87_count=() x87_filter=()
while IFS=$'\t' read -r executable name label; do
  case_count[$executable]=$((${case_count[$executable]:-0} + 1))
  [[ $label == x87 ]] || continue
  x87_count[$executable]=$((${x87_count[$executable]:-0} + 1))
  x87_filter[$executable]+="${x87_filter[$executable]:+:}$name"
done < <(cases)
executables=("${!case_count[@]}")
if [[ ${#executables[@]} -eq 0 ]]; then
  echo "check-valgrind: no built tests in $build" >&2
  exit 1
fi

build=$(cd "$build" && pwd)
logs="$build/valgrind"
rm -rf "$logs"
mkdir -p "$logs"
# GoogleTest prints a parameter without a printer of its own as raw bytes,
# padding included; that reads uninitialised padding in gtest, not in our code.
# The dynamic loader's strncmp reads whole words past a path's end when iconv
# opens a character set module (KOI8-R, EUC-JP): the loader's, not ours.
cat >"$logs/gtest.supp" <<'SUPP'
{
   gtest-prints-the-padding-of-a-value-without-printer-cond
   Memcheck:Cond
   ...
   fun:*PrintBytesInObjectTo*
}
{
   gtest-prints-the-padding-of-a-value-without-printer-value8
   Memcheck:Value8
   ...
   fun:*PrintBytesInObjectTo*
}
{
   ld-so-compares-a-library-path-eight-bytes-at-a-time-when-iconv-loads-a-module
   Memcheck:Addr8
   fun:strncmp
   fun:is_dst
   ...
}
SUPP

# run NAME PASS EXECUTABLE FILTER: one executable under memcheck; its exit
# status goes to NAME.PASS.status.
run() {
  local name=$1 pass=$2 executable=$3 filter=$4 status=0
  (cd "$(dirname "$executable")" &&
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
      --num-callers=40 --suppressions="$logs/gtest.supp" --log-file="$logs/$name.$pass.valgrind" \
      "$executable" --gtest_filter="$filter" >"$logs/$name.$pass.out" 2>&1) || status=$?
  echo "$status" >"$logs/$name.$pass.status"
}

jobs_at_once=$(nproc)
for executable in "${executables[@]}"; do
  name=$(basename "$executable")
  excluded=${x87_filter[$executable]:-}
  # An executable whose cases all carry the label has no checked pass.
  if [[ ${x87_count[$executable]:-0} -eq ${case_count[$executable]} ]]; then
    excluded='*'
  else
    run "$name" checked "$executable" "${excluded:+-}${excluded:-*}" &
  fi
  if [[ -n "$excluded" ]]; then
    run "$name" memory-only "$executable" "$excluded" &
  fi
  while (($(jobs -rp | wc -l) >= jobs_at_once)); do wait -n || true; done
done
wait

failed=0
total=0
memory_only=0
for status_file in "$logs"/*.status; do
  base=${status_file%.status}
  pass=${base##*.}
  name=$(basename "${base%.*}")
  status=$(cat "$status_file")
  ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$base.out" | tail -n 1)
  total=$((total + ${ran:-0}))
  [[ $pass == memory-only ]] && memory_only=$((memory_only + ${ran:-0}))
  # Memory-only cases may fail their assertions (status 1), nothing else.
  if [[ $status -eq 0 || ($pass == memory-only && $status -eq 1) ]] && [[ -n "$ran" ]]; then
    continue
  fi
  failed=1
  case $status in
    99) why="memcheck errors" ;;
    1) why="test failures under valgrind (if a case needs the 80-bit x87, put X87 in its name)" ;;
    *) why="exit status $status" ;;
  esac
  echo "check-valgrind: $name ($pass): $why" >&2
  grep -E '^\[  FAILED  \]' "$base.out" | sort -u >&2 || true
  grep -v '^==[0-9]*== *$' "$base.valgrind" | tail -n 60 >&2 || true
done
echo "check-valgrind: $total test cases in ${#executables[@]} executables under memcheck ($memory_only memory-only)"
exit "$failed"
