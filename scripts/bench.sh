#!/usr/bin/env bash
# Builds zelkamo and its benchmark in Release (build-bench) and runs the
# benchmark: one table of figures beside their references, measured in this run.
#
#   bench.sh [PROGRAM]     measures PROGRAM instead of the zelkamo just built
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --bench
command -v units >/dev/null 2>&1 || echo "Hinweis: GNU units fehlt (apt-get install units); der Vergleich mit units entfällt." >&2
cmake -S bench -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target zelkamo_bench
build-bench/zelkamo_bench "$@"
