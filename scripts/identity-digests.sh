#!/usr/bin/env bash
# Records the reference digests of the identity test from the program of a
# given commit: builds that commit's zelkamo (Release, outside the work tree),
# generates the values with this tree's generator and writes the digests of
# every run into tests/identity/reference_digests.txt.
#
#   identity-digests.sh COMMIT [ci|full ...]     (default: ci full)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 1 ]]; then
  echo "usage: identity-digests.sh COMMIT [ci|full ...]" >&2
  exit 2
fi
commit=$1
shift
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(ci full)

jobs=${ZELKAMO_BUILD_JOBS:-8}
cmake -S . -B build -G Ninja -DZELKAMO_TESTS=ON >/dev/null
cmake --build build -j "$jobs" --target zelkamo_identity_values

reference=$(mktemp -d)
trap 'rm -rf "$reference"' EXIT
git archive "$commit" | tar -x -C "$reference"
cmake -S "$reference" -B "$reference/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKAMO_TESTS=OFF >/dev/null
cmake --build "$reference/build" -j "$jobs" --target zelkamo

for size in "${sizes[@]}"; do
  bash tests/identity/identity_test.sh record "$reference/build/zelkamo" build/tests/identity/zelkamo_identity_values \
    tests/identity/reference_digests.txt "$size"
done
