#!/usr/bin/env bash
# Compares the result texts of every build of Zelkamo: COUNT (default 20000)
# random typed values, spread over the 96 conversions, go through `zelkamo N -`
# in the x87 build (build), the build with the portable extended format
# (build-portable) and the cross builds (build-arm64, build-s390x, under
# qemu-user). Their outputs must be byte-identical.
#   bash scripts/compare-results.sh [COUNT [SEED]] [--reference PROGRAM]
# With --reference the lines in which PROGRAM's output differs are counted and
# shown too (not a failure: another program may differ).
set -euo pipefail
cd "$(dirname "$0")/.."

count=20000
seed=1
reference=
positional=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --reference) reference=$2; shift 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
[[ ${#positional[@]} -ge 1 ]] && count=${positional[0]}
[[ ${#positional[@]} -ge 2 ]] && seed=${positional[1]}

builds=(build build-portable build-arm64 build-s390x)
for build in "${builds[@]}"; do
  if [[ ! -x "$build/zelkamo" ]]; then
    echo "FAILED: $build/zelkamo is missing (scripts/build.sh, scripts/portable-test.sh, scripts/cross-test.sh arm64|s390x)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Typed values as the value field takes them: 1 to 16 characters, digits and at
# most one point; the two conversions that divide by the value get no zero.
awk -v count="$count" -v seed="$seed" -v dir="$work" 'BEGIN {
  srand(seed)
  for (i = 0; i < count; i++) {
    conversion = 1 + i % 96
    length_ = 1 + int(rand() * 16)
    point = rand() < 0.7 ? int(rand() * length_) : -1
    value = ""
    nonzero = 0
    for (j = 0; j < length_; j++) {
      if (j == point) { value = value "."; continue }
      digit = int(rand() * 10)
      nonzero = nonzero || digit != 0
      value = value digit
    }
    if ((conversion == 5 || conversion == 6) && !nonzero) value = value "1"
    print value > (dir "/values-" conversion)
  }
}'

# Runs one program over every conversion's values; the exit code ends each part.
run_all() {
  local output=$1
  shift
  for conversion in $(seq 1 96); do
    [[ -f "$work/values-$conversion" ]] || continue
    status=0
    "$@" "$conversion" - <"$work/values-$conversion" >>"$output" 2>&1 || status=$?
    echo "conversion $conversion: exit status $status" >>"$output"
  done
}

for build in "${builds[@]}"; do
  emulator=$(sed -n 's/^ZELKAMO_CROSS_EMULATOR:STRING=//p' "$build/CMakeCache.txt" | tr ';' ' ')
  # shellcheck disable=SC2086 # the emulator is a command with its arguments
  run_all "$work/$build.out" $emulator "$build/zelkamo" &
done
[[ -n "$reference" ]] && run_all "$work/reference.out" "$reference" &
wait

differences=0
for build in "${builds[@]:1}"; do
  if ! cmp -s "$work/build.out" "$work/$build.out"; then
    echo "differences between build and $build:"
    diff "$work/build.out" "$work/$build.out" | head -20
    differences=$((differences + 1))
  fi
done
echo "$count values over 96 conversions, ${#builds[@]} builds (${builds[*]}): $((${#builds[@]} - 1 - differences)) identical, $differences different"
if [[ -n "$reference" ]]; then
  changed=$(diff "$work/reference.out" "$work/build.out" | grep -c '^>' || true)
  echo "against $reference: $changed lines differ"
  diff "$work/reference.out" "$work/build.out" | head -40 || true
fi
[[ $differences -eq 0 ]]
