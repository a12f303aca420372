#!/usr/bin/env bash
# Starts qalsets and qalgif under a virtual X server on the demo tiles, fills their windows as a
# user would, and saves one picture of each (default docs/qalsets.png and docs/qalgif.png).
# Usage: scripts/screenshot_companions.sh [OUTPUT_DIR]   (BUILD_DIR selects the build folder)
set -euo pipefail
source "$(dirname "$0")/screenshot_lib.sh"
outdir=${1:-$root/docs}
if [ ! -x "$bin/qalsets" ] || [ ! -x "$bin/qalgif" ] || [ ! -d "$bin/Tiles/Dungeon" ]; then
  echo "qalsets, qalgif or the demo tiles are missing in $bin; build first" >&2
  exit 1
fi
mkdir -p "$outdir"
outdir=$(cd "$outdir" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/web"

export QAL_HOME=$bin
xvfb-run -a -s "-screen 0 1024x700x24" bash -s "$root" "$bin" "$outdir" "$work" <<'INNER'
set -euo pipefail
source "$1/scripts/screenshot_lib.sh"
bin=$2
outdir=$3
work=$4

# qalsets: its first start asks for the web root; the folder window opens, OK takes it.
"$bin/qalsets" &
pid=$!
wait_for_window "^Informace$" 0.7
xdotool key Return
wait_for_window "Zvolte adres" 0.7
xdotool key Return
sleep 0.5
win=$(xdotool search --name "^QAL Vovozi Ror$" | head -1)
# The BMP root becomes the demo tiles' folder, then "+ Složka" opens it and Down picks Dungeon.
click "$win" 200 497
xdotool key ctrl+a
xdotool type --delay 5 "$bin/Tiles/"
sleep 0.3
click "$win" 337 154
wait_for_window "Zvolte adres" 0.7
xdotool key Down
sleep 0.5
xdotool key Return
sleep 0.8
# The set's name and author, and the first number.
click "$win" 368 21
xdotool key ctrl+a
xdotool type --delay 5 "Vovozi"
click "$win" 368 49
xdotool key ctrl+a
xdotool type --delay 5 "Jeskyně a sklepy"
click "$win" 368 78
xdotool key ctrl+a
xdotool type --delay 5 "1000"
click "$win" 200 140
xdotool mousemove 1000 690
sleep 0.5
import -window "$win" "$outdir/qalsets.png"
kill $pid

# qalgif in the demo tiles' folder, three pictures chosen.
(cd "$bin/Tiles/Dungeon" && exec "$bin/qalgif") &
pid=$!
wait_for_window "^Konvertor BMP - GIF" 0.7
sleep 2  # the folder trees fill in the background
win=$(xdotool search --name "^Konvertor BMP - GIF" | head -1)
click "$win" 398 60
xdotool keydown ctrl
click "$win" 398 88
click "$win" 398 116
xdotool keyup ctrl
xdotool mousemove 1000 690
sleep 0.5
import -window "$win" "$outdir/qalgif.png"
kill $pid
INNER
echo "saved $outdir/qalsets.png and $outdir/qalgif.png"
