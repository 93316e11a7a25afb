#!/usr/bin/env bash
# Runs every GoogleTest executable of a built tree under valgrind's memcheck
# and fails on any memory error or definite leak. Programs that the tests
# start (the end-to-end tests' pseudo-terminal children) are not traced.
#
#   check-valgrind.sh [build-dir]     (default: build)
#
# Valgrind runs x87 instructions on 64-bit doubles and does not raise the x87
# exception flags. Tests whose expected values rest on the 80-bit extended
# format (exact digits of the number conversions, ties in the formatter,
# the catalogue's correctly rounded factors) or on the trapped division by
# zero therefore fail under valgrind with no memory fault at all. Those cases,
# listed below, run in a second, memory-only pass: their assertions may fail
# there, but a memcheck error still fails the script. So every test case runs
# under memcheck, the replay of the fuzz corpora (regressions_test) among them,
# which puts parseNumber, numberText and formatSignificant through inputs far
# from the tests' own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}  # relative to the repository, or absolute

# The conversion and formatter cases with exact extended results or the trapped division.
arithmetic_x87_cases=(
  ConvertValueTest.BackwardFactorRuleMultipliesByTheReciprocal
  ConvertValueTest.DivOfZeroIsTheDivisionByZeroFault
  ConvertValueTest.ExactResults
  ConvertValueTest.FormulasRunInExtendedPrecisionAndRoundOnce
  ConvertValueTest.KnownValuesShownWithEightDigits
  FormatSignificantTest.ExactTiesAfterScalingGoToTheEvenNeighbour
  FormatSignificantTest.ExtremesOfTheDoubleRange
  FormatSignificantTest.TiesGoToEvenAndNeighboursOfTiesDoNot
)
# Executable -> gtest filter of its cases whose results need the 80-bit x87
# (run memory-only). "*" is the whole executable: numbers_test is the x87 layer
# itself, with the decimal conversions built on it.
declare -A x87_dependent=(
  [numbers_test]='*'
  [numbers_differential_test]='*'
  [conversion_test]="$(IFS=:; echo "${arithmetic_x87_cases[*]}")"
  [catalogue_test]='LoadCatalogueTest.EveryFactorIsTheCorrectlyRoundedDoubleOfItsText'
  [dialogue_conversion_screen_test]='FuelConsumption/DialogueConversionDivision.*'
  [dialogue_program_flow_test]='DialogueFlow.DivisionByZeroEscapesTheDialogueWithErrorEleven'
  [cli_test]='RuntimeErrors/CommandLineCase.*:*/CommandLineCase.*/DivisionByZero*'
  [regressions_test]='Targets/CorpusReplay.*/fuzz_number_text:Targets/CorpusReplay.*/fuzz_format_significant'
)

command -v valgrind >/dev/null || { echo "check-valgrind: valgrind is not installed" >&2; exit 1; }
# The test executables of the tree; a test whose command is another program
# (the compiler refusing a text outside code page 850) is not ours to trace.
mapfile -t executables < <(ctest --test-dir "$build" -N -V 2>/dev/null |
  sed -n 's/^[0-9]*: Test command: \([^ ]*\).*/\1/p' | grep -F "$(cd "$build" && pwd)/" | sort -u)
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
  excluded=${x87_dependent[$name]:-}
  if [[ "$excluded" != '*' ]]; then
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
    1) why="test failures under valgrind (if a case needs the 80-bit x87, list it in x87_dependent)" ;;
    *) why="exit status $status" ;;
  esac
  echo "check-valgrind: $name ($pass): $why" >&2
  grep -E '^\[  FAILED  \]' "$base.out" | sort -u >&2 || true
  grep -v '^==[0-9]*== *$' "$base.valgrind" | tail -n 60 >&2 || true
done
echo "check-valgrind: $total test cases in ${#executables[@]} executables under memcheck ($memory_only memory-only)"
exit "$failed"
