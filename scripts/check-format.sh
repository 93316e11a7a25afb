#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as .clang-format says and
# names the files that are not; `clang-format -i FILE...` puts them right.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [[ ${#files[@]} -eq 0 ]]; then
  echo "check-format: no C++ files tracked by git here" >&2
  exit 1
fi

if findings=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "check-format: ${#files[@]} files as .clang-format says"
  exit 0
fi
# Each finding starts "FILE:LINE:COLUMN: error:"; one about anything but the
# checked files (the configuration itself, say) is shown as clang-format wrote it.
declare -A checked=()
for file in "${files[@]}"; do checked[$file]=1; done
misfits=()
while read -r file; do
  [[ -n ${checked[$file]:-} ]] && misfits+=("$file")
done < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$findings" | sort -u)
if [[ ${#misfits[@]} -eq 0 ]]; then
  echo "check-format: clang-format failed:" >&2
  head -n 20 <<<"$findings" >&2
  exit 1
fi
echo "check-format: ${#misfits[@]} of ${#files[@]} files differ from .clang-format (clang-format -i puts them right):" >&2
printf '  %s\n' "${misfits[@]}" >&2
exit 1
