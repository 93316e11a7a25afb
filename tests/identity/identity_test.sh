#!/usr/bin/env bash
# The identity test: the generated values of every kind go through
# `zelkamo N -` for all 96 conversions, and the digests of each run's standard
# output, standard error and exit status must be those of the reference
# program recorded in DIGESTS.
#
#   identity_test.sh check|record PROGRAM GENERATOR DIGESTS ci|full [LAST-IDENTICAL]
#
# check compares (and fails on any difference or missing digest); record
# writes the digests of PROGRAM for that size into DIGESTS in place of the
# old ones of that size. Lines of DIGESTS:
#   SIZE MENU-NUMBER KIND EXIT-STATUS STDOUT-DIGEST STDERR-DIGEST
# a digest being the first 16 hexadecimal digits of SHA-256.
#
# LAST-IDENTICAL names a directory where check keeps a copy of a program that
# passed it, with the digests it passed against. When a later program
# differs, that copy is the reference: its lines are shown beside the new ones.
set -euo pipefail

if [[ $# -lt 5 || $# -gt 6 || ($1 != check && $1 != record) || ($5 != ci && $5 != full) ]]; then
  echo "usage: identity_test.sh check|record PROGRAM GENERATOR DIGESTS ci|full [LAST-IDENTICAL]" >&2
  exit 2
fi
mode=$1 program=$2 generator=$3 digests=$4 size=$5 last_identical=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/values" "$work/cells"

values=$("$generator" "$work/values" "$size")

# run PROGRAM FILE OUTPUT-PREFIX: one menu number and kind, its outputs in
# OUTPUT-PREFIX.out and .err; prints the exit status.
run() {
  local runner=$1 file=$2 prefix=$3 name status=0
  name=$(basename "$file" .txt)
  "$runner" "${name%%-*}" - <"$file" >"$prefix.out" 2>"$prefix.err" || status=$?
  echo "$status"
}

# cell FILE: the digest line of one menu number and kind.
cell() {
  local file=$1 name status
  name=$(basename "$file" .txt)
  status=$(run "$program" "$file" "$work/cells/$name")
  echo "$size ${name%%-*} ${name#*-} $status $(sha256sum <"$work/cells/$name.out" | cut -c1-16)" \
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
reference_key=$(sha256sum <"$work/expected" | cut -c1-16)

if cmp -s "$work/expected" "$work/measured"; then
  if [[ -n $last_identical && -f $program && $(head -c4 "$program") == $'\x7fELF' ]]; then
    mkdir -p "$last_identical"
    cp "$program" "$last_identical/zelkamo.new" && mv "$last_identical/zelkamo.new" "$last_identical/zelkamo"
    echo "$reference_key" >"$last_identical/digests-key"
  fi
  echo "identity: $values values in $cells runs over 96 conversions identical to the reference ($size)"
  exit 0
fi

# The reference program, where a copy passed against these same digests.
reference_program=
if [[ -n $last_identical && -x $last_identical/zelkamo && -f $last_identical/digests-key &&
  $(cat "$last_identical/digests-key") == "$reference_key" ]]; then
  reference_program=$last_identical/zelkamo
fi

# first_difference OLD NEW: the first line in which the two files differ, old and new.
first_difference() {
  local old=$1 new=$2 line
  line=$(LC_ALL=C cmp "$old" "$new" 2>&1 | sed -n 's/.* differ: .*, line \([0-9]*\)$/\1/p' || true)
  if [[ -z $line ]]; then  # one is the other's beginning: the first line only one has
    line=$(($(wc -l <"$old") < $(wc -l <"$new") ? $(wc -l <"$old") + 1 : $(wc -l <"$new") + 1))
  fi
  echo "      line $line was: $(line_of "$old" "$line")"
  echo "      line $line now: $(line_of "$new" "$line")"
}

# line_of FILE N: line N quoted, or "(none)" beyond the end.
line_of() {
  if (($2 <= $(wc -l <"$1"))); then echo "\"$(sed -n "$2p" "$1")\""; else echo "(none)"; fi
}

# One line per menu number and kind that differs, joined on those two fields.
join -j1 -a1 -a2 -e missing -o 0,1.5,1.6,1.7,2.5,2.6,2.7 \
  <(awk '{print $2"-"$3, $0}' "$work/expected" | sort -k1,1) \
  <(awk '{print $2"-"$3, $0}' "$work/measured" | sort -k1,1) |
  awk '$2 != $5 || $3 != $6 || $4 != $7' | sort -t- -k1,1n -k2 >"$work/differing"
differing=$(wc -l <"$work/differing")

echo "identity: FAILED: $differing of $cells runs differ from the reference ($size):" >&2
shown=0
while read -r name old_status old_out old_err new_status new_out new_err; do
  if ((shown == 20)); then
    echo "  … and $((differing - shown)) more" >&2
    break
  fi
  shown=$((shown + 1))
  if [[ $old_status == missing ]]; then
    echo "  menu ${name%%-*} ${name#*-}: no reference digest" >&2
    continue
  fi
  streams=()
  [[ $old_out == "$new_out" ]] || streams+=("standard output")
  [[ $old_err == "$new_err" ]] || streams+=("standard error")
  message="menu ${name%%-*} ${name#*-}:"
  case ${#streams[@]} in
    1) message+=" ${streams[0]} differs" ;;
    2) message+=" ${streams[0]} and ${streams[1]} differ" ;;
  esac
  [[ $old_status == "$new_status" ]] || message+="${streams[0]:+;} exit status was $old_status, now $new_status"
  echo "  $message" >&2
  [[ -n $reference_program && $new_status != missing ]] || continue
  run "$reference_program" "$work/values/$name.txt" "$work/old" >/dev/null
  run "$program" "$work/values/$name.txt" "$work/new" >/dev/null
  [[ $old_out == "$new_out" ]] || first_difference "$work/old.out" "$work/new.out" >&2
  [[ $old_err == "$new_err" ]] || first_difference "$work/old.err" "$work/new.err" >&2
done <"$work/differing"
if [[ -z $reference_program ]]; then
  echo "identity: (the old lines show once a program has passed this check in this build tree)" >&2
fi
echo "identity: if the change is meant, record this build as the reference:" >&2
echo "  bash scripts/identity-digests.sh --current" >&2
exit 1
