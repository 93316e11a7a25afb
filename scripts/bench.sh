#!/usr/bin/env bash
# Builds zelkamo and its benchmark in Release (build-bench, the x87 format) and
# zelkamo with the portable extended format (build-bench-portable), and runs
# the benchmark: one table of figures beside their references, measured in
# this run. The streaming rates are measured on one core for both formats.
#
#   bench.sh [--streaming] [PROGRAM]   PROGRAM instead of the zelkamo just built;
#                                      --streaming: the streaming rates alone
set -euo pipefail
cd "$(dirname "$0")/.."
streaming=()
if [[ ${1:-} == --streaming ]]; then
  streaming=(--streaming)
  shift
fi
bash scripts/install-deps.sh --bench
command -v units >/dev/null 2>&1 || echo "note: GNU units is missing (apt-get install units); the comparison with units is left out." >&2
cmake -S bench -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target zelkamo_bench
cmake -S bench -B build-bench-portable -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKAMO_PORTABLE_EXTENDED=ON >/dev/null
cmake --build build-bench-portable --target zelkamo
build-bench/zelkamo_bench "${streaming[@]}" "x87=${1:-$PWD/build-bench/zelkamo/zelkamo}" \
  "portable=$PWD/build-bench-portable/zelkamo/zelkamo"
