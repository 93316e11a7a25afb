#!/usr/bin/env bash
# Builds zelkamo and its benchmark in Release (build-bench), and zelkamo with
# the portable extended format (build-bench-portable), and runs the benchmark:
# one table of figures beside their references, measured in this run.
#
#   bench.sh [PROGRAM]     measures PROGRAM instead of the zelkamo just built
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --bench
command -v units >/dev/null 2>&1 || echo "Hinweis: GNU units fehlt (apt-get install units); der Vergleich mit units entfällt." >&2
cmake -S bench -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target zelkamo_bench
cmake -S bench -B build-bench-portable -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKAMO_PORTABLE_EXTENDED=ON >/dev/null
cmake --build build-bench-portable --target zelkamo
build-bench/zelkamo_bench "${1:-$PWD/build-bench/zelkamo/zelkamo}" "$PWD/build-bench-portable/zelkamo/zelkamo"
