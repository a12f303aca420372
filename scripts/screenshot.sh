#!/usr/bin/env bash
# Starts qal under a virtual X server with the demo map, chooses the surface tool and a tile as a
# game master would, and saves a picture of the screen (default docs/screenshot.png).
# Usage: scripts/screenshot.sh [OUTPUT.png]    (BUILD_DIR selects the build folder, default build)
set -euo pipefail
source "$(dirname "$0")/screenshot_lib.sh"
out=${1:-$root/docs/screenshot.png}
require_qal Maps/demo.arm
out=$(absolute_path "$out")

export QAL_HOME=$bin
xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$root" "$bin" "$out" <<'INNER'
set -euo pipefail
source "$1/scripts/screenshot_lib.sh"
bin=$2
out=$3
start_qal "$bin/Maps/demo.arm"
# The "Povrch" tab, then a floor tile of the palette.
click "$win" 45 52
click "$win" 78 185
# "Nastavení" - "Rychlý panel" shows the toolbar.
click "$win" 133 8
xdotool key Down Down Return
sleep 0.5
save_screen "$out"
INNER
echo "saved $out"
