#!/usr/bin/env bash
# Takes the README's pictures, doc/menu.png and doc/result.png (menu 2, value
# 37), and doc/menu-80x24.png in a real xterm: installs what is missing, builds
# Zelkamo with its picture check, starts xterm under Xvfb at 80 by 50 cells
# in DejaVu Sans Mono (and at 80 by 24, which refuses to grow, as a stock xterm
# does), runs zelkamo in it and types the keys. Each picture is taken again until the
# check finds that it shows the program's screen, and kept as a palette PNG.
# Safe to run again: the files change only when the screens do.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/install-deps.sh --pictures

cmake -S . -B build -G Ninja -DZELKAMO_TESTS=ON >/dev/null
cmake --build build --target zelkamo zelkamo_picture_check
check=build/tests/pictures/zelkamo_picture_check

font="DejaVu Sans Mono"
fc-match "$font" | grep -q '^DejaVuSansMono' || { echo "screenshots: the font $font is missing" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || { cat "$scratch/xvfb.log" >&2; echo "screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"

# xterm as it comes, with its default palette stated so that no X resources of
# the machine change it, and the glyphs drawn without smoothing: every pixel is
# then a cell's foreground or background colour, which keeps the files small
# and lets the check compare colours exactly. No border and no scroll bar, so
# the window is the grid of cells and nothing else.
resources=()
while read -r line; do resources+=(-xrm "$line"); done < <("$check" --xterm-resources)
# start_xterm ROWS: an xterm of 80 columns by ROWS running zelkamo; sets `window`.
start_xterm() {
  local rows=$1 title="zelkamo-screenshot-$1"
  env -u XENVIRONMENT -u XAPPLRESDIR -u XUSERFILESEARCHPATH HOME="$scratch" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    xterm -geometry "80x$rows" -b 0 +sb -fa "$font:antialias=false" -fs 10 -tn xterm-256color -title "$title" \
    -xrm 'XTerm*cursorBlink: false' -xrm 'XTerm*allowWindowOps: false' "${resources[@]}" -e build/zelkamo &
  pids+=($!)
  window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -n 1) || true
  [[ -n "$window" ]] || { echo "screenshots: the xterm window never showed" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
}
start_xterm 50

# shoot NAME FILE: takes the picture until it shows the screen NAME, then keeps it as FILE.
shoot() {
  local name=$1 file=$2 deadline=$((SECONDS + 20))
  until import -window "$window" "$scratch/$name-shot.png" &&
    convert "$scratch/$name-shot.png" -strip PNG8:"$scratch/$name.png" &&
    "$check" "$name" "$scratch/$name.png" 2>"$scratch/$name.why"; do
    if ((SECONDS >= deadline)); then
      cat "$scratch/$name.why" >&2
      echo "screenshots: the picture never showed the $name screen" >&2
      exit 1
    fi
    sleep 0.2
  done
  mkdir -p doc
  cp "$scratch/$name.png" "$file"
  echo "$file: $(stat -c %s "$file") bytes"
}

shoot menu doc/menu.png
xdotool type --delay 50 2
xdotool key Return
xdotool type --delay 50 37
xdotool key Return
shoot result doc/result.png
start_xterm 24
shoot menu80x24 doc/menu-80x24.png
# All together, as the test suite compares them: each character alike in all.
"$check" menu doc/menu.png result doc/result.png menu80x24 doc/menu-80x24.png
