#!/usr/bin/env bash
# Starts qal under a virtual X server with the demo map, chooses the surface tool and a tile as a
# game master would, and saves a picture of the screen (default docs/screenshot.png).
# Usage: scripts/screenshot.sh [OUTPUT.png]    (BUILD_DIR selects the build folder, default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/screenshot.png}
bin=$build/bin
if [ ! -x "$bin/qal" ] || [ ! -f "$bin/Maps/demo.arm" ]; then
  echo "qal or its demo data is missing in $bin; build first (cmake --build $build)" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")

export QAL_HOME=$bin
xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$bin" "$out" <<'INNER'
set -euo pipefail
bin=$1
out=$2
"$bin/qal" "$bin/Maps/demo.arm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Wait for the main window (the splash comes first), then let it settle.
for _ in $(seq 1 100); do
  xdotool search --name "^QAL - " >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
win=$(xdotool search --name "^QAL - " | head -1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
# The "Povrch" tab, then a floor tile of the palette.
click 45 52
click 78 185
# "Nastavení" - "Rychlý panel" shows the toolbar.
click 133 8
xdotool key Down Down Return
sleep 0.5
# The pointer rests on the empty part of the menu bar, where no hint shows.
xdotool mousemove 900 8
sleep 0.5
import -window root "$out"
INNER
echo "saved $out"
