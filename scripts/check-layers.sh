#!/usr/bin/env bash
# Checks that every tracked C++ file includes only from its own folder and
# from the folders its folder links, as the layer tables of doc/DEVELOPING.md say
# (scripts/check-layers.awk reads them and says how); names each include that
# does not.
#
#   check-layers.sh                     the includes against the tables
#   check-layers.sh --cmake FILE        the tables against what the build's
#                                       targets link (FILE: build/layer.links)
set -euo pipefail
cd "$(dirname "$0")/.."
table=doc/DEVELOPING.md

if [[ ${1:-} == --cmake ]]; then
  [[ -f ${2:-} ]] || { echo "check-layers: no file of the build's links: ${2:-}" >&2; exit 1; }
  inputs=("$2")
  checked="the links of $2"
else
  mapfile -t inputs < <(git ls-files '*.cpp' '*.hpp')
  if [[ ${#inputs[@]} -eq 0 ]]; then
    echo "check-layers: no C++ files tracked by git here" >&2
    exit 1
  fi
  checked="${#inputs[@]} files' includes"
fi

findings=$(awk -v table="$table" -f scripts/check-layers.awk "$table" "${inputs[@]}")
if [[ -z $findings ]]; then
  echo "check-layers: $checked as the layer tables of $table say"
  exit 0
fi
echo "check-layers: what the layer tables of $table do not allow:" >&2
printf '%s\n' "$findings" >&2
exit 1
