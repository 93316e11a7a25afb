#!/usr/bin/env bash
# Records the reference digests of the identity test into
# tests/identity/reference_digests.txt, from the program of a given commit
# (built in Release outside the work tree) or from the current build in build/.
# The values come from this tree's generator.
#
#   identity-digests.sh COMMIT|--current [ci|full ...]     (default: ci full)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 ]]; then
  echo "usage: identity-digests.sh COMMIT|--current [ci|full ...]" >&2
  exit 2
fi
source=$1
shift
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(ci full)

jobs=${ZELKAMO_BUILD_JOBS:-6}
cmake -S . -B build -G Ninja -DZELKAMO_TESTS=ON >/dev/null
if [[ $source == --current ]]; then
  cmake --build build -j "$jobs" --target zelkamo zelkamo_identity_values
  program=build/zelkamo
else
  cmake --build build -j "$jobs" --target zelkamo_identity_values
  reference=$(mktemp -d)
  trap 'rm -rf "$reference"' EXIT
  git archive "$source" | tar -x -C "$reference"
  cmake -S "$reference" -B "$reference/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKAMO_TESTS=OFF >/dev/null
  cmake --build "$reference/build" -j "$jobs" --target zelkamo
  program=$reference/build/zelkamo
fi

for size in "${sizes[@]}"; do
  bash tests/identity/identity_test.sh record "$program" build/tests/identity/zelkamo_identity_values \
    tests/identity/reference_digests.txt "$size"
done
