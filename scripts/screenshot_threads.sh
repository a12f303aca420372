#!/usr/bin/env bash
# Starts qal under a virtual X server without a map, with the 16 x 16 thread editor switched on,
# loads the demo creek thread with "Načti" and saves a picture of the screen (default
# docs/thread_editor.png). Usage: scripts/screenshot_threads.sh [OUTPUT.png]
# (BUILD_DIR selects the build folder, default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/thread_editor.png}
bin=$build/bin
if [ ! -x "$bin/qal" ] || [ ! -f "$bin/Threads/Potok.atf" ]; then
  echo "qal or its demo data is missing in $bin; build first (cmake --build $build)" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
# A program folder of its own: the demo data with OCTATHREADS on and no last map.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp -r "$bin/Tiles" "$bin/Threads" "$bin/help" "$home/"
[ -d "$bin/PencilDrawing" ] && cp -r "$bin/PencilDrawing" "$home/"
cp "$bin/export.cfg" "$home/"
printf 'OCTATHREADS\r\n' > "$home/user.cfg"
export QAL_HOME=$home

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$bin" "$out" <<'INNER'
set -euo pipefail
bin=$1
out=$2
"$bin/qal" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  xdotool search --name "^QAL - " >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
win=$(xdotool search --name "^QAL - " | head -1)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.5; }
# The "Vlákno" tab, then "Načti" and the creek's file in the dialog.
click 205 75
click 142 125
sleep 1
xdotool type --delay 50 "Potok.atf"
xdotool key Return
sleep 1
# The creek's set ("Potok", the second set by file name) in the thread palette's filter.
click 142 268
xdotool key Down Down Return
sleep 0.5
xdotool mousemove 900 8
sleep 0.5
import -window root "$out"
INNER
echo "saved $out"
