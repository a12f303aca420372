# Sourced by the screenshot scripts, outside the virtual X server and inside it.

# root, build (BUILD_DIR, default build) and bin of this checkout.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bin=$build/bin

# absolute_path FILE: FILE with an absolute folder, which is made when missing.
absolute_path() {
  mkdir -p "$(dirname "$1")"
  echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}

# wait_for_window TITLE [SETTLE]: waits up to 20 s for a window whose title matches TITLE, then
# SETTLE seconds (default 1) for it to paint.
wait_for_window() {
  for _ in $(seq 1 100); do
    xdotool search --name "$1" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep "${2:-1}"
}

# click WINDOW X Y: a left click at X, Y of the window, and time for it to take effect.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# start_qal [ARG...]: starts qal, ends it when the calling shell exits, and sets win to its main
# window once that shows (the splash comes first).
start_qal() {
  "$bin/qal" "$@" &
  qal_pid=$!
  trap 'kill $qal_pid 2>/dev/null || true' EXIT
  wait_for_window "^QAL - "
  win=$(xdotool search --name "^QAL - " | head -1)
}

# require_qal FILE: stops with a line on stderr unless qal and the demo file FILE (relative to
# bin) are built.
require_qal() {
  if [ ! -x "$bin/qal" ] || [ ! -f "$bin/$1" ]; then
    echo "qal or its demo data is missing in $bin; build first (cmake --build $build)" >&2
    exit 1
  fi
}

# save_screen FILE: the pointer rests on the empty part of qal's menu bar, where no hint shows,
# and the whole screen is saved to FILE.
save_screen() {
  xdotool mousemove 900 8
  sleep 0.5
  import -window root "$1"
}
