#!/usr/bin/env bash
# Starts qal under a virtual X server without a map, with the 16 x 16 thread editor switched on,
# loads the demo creek thread with "Načti" and saves a picture of the screen (default
# docs/thread_editor.png). Usage: scripts/screenshot_threads.sh [OUTPUT.png]
# (BUILD_DIR selects the build folder, default build)
set -euo pipefail
source "$(dirname "$0")/screenshot_lib.sh"
out=${1:-$root/docs/thread_editor.png}
require_qal Threads/Potok.atf
out=$(absolute_path "$out")
# A program folder of its own: the demo data with OCTATHREADS on and no last map.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp -r "$bin/Tiles" "$bin/Threads" "$bin/help" "$home/"
[ -d "$bin/PencilDrawing" ] && cp -r "$bin/PencilDrawing" "$home/"
cp "$bin/export.cfg" "$home/"
printf 'OCTATHREADS\r\n' > "$home/user.cfg"
export QAL_HOME=$home

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$root" "$bin" "$out" <<'INNER'
set -euo pipefail
source "$1/scripts/screenshot_lib.sh"
bin=$2
out=$3
start_qal
# The "Vlákno" tab, then "Načti" and the creek's file in the dialog.
click "$win" 140 75
click "$win" 99 125
sleep 1
xdotool type --delay 50 "Potok.atf"
xdotool key Return
sleep 1
# The creek's set ("Potok", the second set by file name) in the thread palette's filter.
click "$win" 142 268
xdotool key Down Down Return
sleep 0.5
save_screen "$out"
INNER
echo "saved $out"
