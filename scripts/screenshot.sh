#!/usr/bin/env bash
# Starts qal under a virtual X server with the demo map, chooses the surface tool and a tile as a
# game master would, and saves a picture of the screen (default docs/screenshot.png).
# Usage: scripts/screenshot.sh [--lang en] [OUTPUT.png]    (BUILD_DIR selects the build folder,
# default build; in English the default output is docs/screenshot_en.png)
set -euo pipefail
source "$(dirname "$0")/screenshot_lib.sh"
lang=cs
if [ "${1:-}" = "--lang" ]; then
  lang=$2
  shift 2
fi
default=$root/docs/screenshot.png
[ "$lang" = cs ] || default=$root/docs/screenshot_$lang.png
out=${1:-$default}
require_qal Maps/demo.arm
out=$(absolute_path "$out")

export QAL_HOME=$bin
xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$root" "$bin" "$out" "$lang" <<'INNER'
set -euo pipefail
source "$1/scripts/screenshot_lib.sh"
bin=$2
out=$3
lang=$4
start_qal --lang "$lang" "$bin/Maps/demo.arm"
# The "Povrch" tab, then a floor tile of the palette.
click "$win" 45 52
click "$win" 78 185
# "Nastavení" - "Rychlý panel" ("Settings" - "Quick panel") shows the toolbar.
if [ "$lang" = en ]; then click "$win" 95 8; else click "$win" 133 8; fi
xdotool key Down Down Return
sleep 0.5
save_screen "$out"
INNER
echo "saved $out"
