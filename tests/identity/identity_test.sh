#!/usr/bin/env bash
# The identity test: the generated values of every kind go through
# `zelkamo N -` for all 96 conversions, and the digests of each run's standard
# output, standard error and exit status must be those of the reference
# program recorded in DIGESTS.
#
#   identity_test.sh check|record PROGRAM GENERATOR DIGESTS ci|full
#
# check compares (and fails on any difference or missing digest); record
# writes the digests of PROGRAM for that size into DIGESTS in place of the
# old ones of that size. Lines of DIGESTS:
#   SIZE MENU-NUMBER KIND EXIT-STATUS STDOUT-DIGEST STDERR-DIGEST
# a digest being the first 16 hexadecimal digits of SHA-256.
set -euo pipefail

if [[ $# -ne 5 || ($1 != check && $1 != record) || ($5 != ci && $5 != full) ]]; then
  echo "usage: identity_test.sh check|record PROGRAM GENERATOR DIGESTS ci|full" >&2
  exit 2
fi
mode=$1 program=$2 generator=$3 digests=$4 size=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/values" "$work/cells"

values=$("$generator" "$work/values" "$size")

# cell FILE: the digest line of one menu number and kind.
cell() {
  local file=$1 name menu kind status=0
  name=$(basename "$file" .txt)
  menu=${name%%-*}
  kind=${name#*-}
  "$program" "$menu" - <"$file" >"$work/cells/$name.out" 2>"$work/cells/$name.err" || status=$?
  echo "$size $menu $kind $status $(sha256sum <"$work/cells/$name.out" | cut -c1-16)" \
    "$(sha256sum <"$work/cells/$name.err" | cut -c1-16)" >"$work/cells/$name.line"
  rm "$work/cells/$name.out" "$work/cells/$name.err"
}

jobs_at_once=4
for file in "$work"/values/*.txt; do
  cell "$file" &
  while (($(jobs -rp | wc -l) >= jobs_at_once)); do wait -n; done
done
wait
sort -k2,2n -k3,3 "$work"/cells/*.line >"$work/measured"
cells=$(wc -l <"$work/measured")

if [[ $mode == record ]]; then
  { [[ -f $digests ]] && grep -v "^$size " "$digests" || true; cat "$work/measured"; } >"$work/digests"
  sort -k1,1 -k2,2n -k3,3 "$work/digests" >"$digests"
  echo "identity: $values values in $cells runs of $program recorded in $digests ($size)"
  exit 0
fi

[[ -f $digests ]] || { echo "identity: FAILED: no digests in $digests" >&2; exit 1; }
grep "^$size " "$digests" | sort -k2,2n -k3,3 >"$work/expected" || true
if ! diff "$work/expected" "$work/measured" >"$work/differences"; then
  echo "identity: FAILED: $program differs from the reference in these runs (< reference, > now):" >&2
  head -40 "$work/differences" >&2
  echo "identity: FAILED: $(grep -c '^>' "$work/differences" || true) of $cells runs differ" >&2
  exit 1
fi
echo "identity: $values values in $cells runs over 96 conversions identical to the reference ($size)"
