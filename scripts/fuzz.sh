#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (clang, ZELKAMO_FUZZ=ON) and runs
# each for a bounded time, all at once as background processes. New inputs go
# to build-fuzz/fuzz-corpus/<target>/ (the seeds in fuzz/corpus/ stay as they
# are), logs and crash artefacts to build-fuzz/fuzz-runs/. Fails when a target
# finds anything: the artefact is then dumped into the log and kept; add it to
# tests/regressions/<target>/ once the fault is fixed.
#
#   FUZZ_SECONDS   seconds per target (default 60)
#   arguments      passed to cmake when configuring
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build="build-fuzz"

# The longest input worth trying per target: a text beyond what parseNumber
# examines, one double and a digit count, a few hundred keys or operations.
declare -A max_len=(
  [fuzz_number_text]=300
  [fuzz_format_significant]=16
  [fuzz_key_decoder]=512
  [fuzz_text_screen]=512
  [fuzz_edit_field]=256
)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELKAMO_FUZZ=ON -DZELKAMO_TESTS=OFF "$@" >/dev/null
cmake --build "$build" --target zelkamo_fuzz_targets

runs="$build/fuzz-runs"
rm -rf "$runs"
mkdir -p "$runs"
declare -A pid=()
for target in "${!max_len[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus" "$runs/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$runs/$target/" \
    "$corpus" "fuzz/corpus/$target" >"$runs/$target.log" 2>&1 &
  pid[$target]=$!
done

failed=0
for target in $(printf '%s\n' "${!max_len[@]}" | sort); do
  status=0
  wait "${pid[$target]}" || status=$?
  log="$runs/$target.log"
  runs_done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  artefacts=$(find "$runs/$target" -type f | sort)
  if [[ $status -eq 0 && -z "$artefacts" ]]; then
    echo "$target: ${runs_done:-?} runs in ${seconds} s, nothing found"
    continue
  fi
  failed=1
  echo "$target: FAILED (exit $status) after ${runs_done:-?} runs; log: $log" >&2
  grep -E 'invariant broken|ERROR: |SUMMARY|runtime error|what\(\)' "$log" | head -n 20 >&2 || true
  for artefact in $artefacts; do
    {
      echo "--- artefact $artefact ($(stat -c %s "$artefact") bytes):"
      od -A d -t x1z -v "$artefact"
    } | tee -a "$log" >&2
  done
done
exit "$failed"
