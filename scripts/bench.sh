#!/usr/bin/env bash
# Builds Release and runs every benchmark, then prints one table of all figures against their
# targets (markdown, as in the README's performance section).
#   scripts/bench.sh            the figures only
#   scripts/bench.sh --full     also each program's Google Benchmark table
# The edit grid benchmarks run offscreen and, when xvfb-run is there, on an X server as well.
# BUILD_DIR (default build-rel) is the build folder; the full output goes to $BUILD_DIR/bench.log.
set -uo pipefail
cd "$(dirname "$0")/.."
full=0
[ "${1:-}" = "--full" ] && full=1
build=${BUILD_DIR:-build-rel}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
mkdir -p "$build"
log=$build/bench.log
# Every bench/bench_*.cpp is one program.
programs=()
for src in bench/bench_*.cpp; do programs+=("$(basename "$src" .cpp)"); done
echo "building ${programs[*]} (Release, $build)" >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQAL_BUILD_BENCH=ON "${launcher[@]}" &&
  cmake --build "$build" -j"$(nproc)" --target "${programs[@]}"; } >"$log" 2>&1; then
  tail -30 "$log" >&2
  exit 1
fi
bin=$build/bin
: >"$log"

# run LABEL COMMAND...: runs one benchmark, keeps its output in the log, and its verdict lines
# (those with " target " and PASS or FAIL) prefixed with the label for the table.
results=$(mktemp)
trap 'rm -f "$results"' EXIT
run() {
  local label=$1
  shift
  echo "== $label: $*" | tee -a "$log" >&2
  local out
  out=$("$@" 2>&1)
  printf '%s\n' "$out" >>"$log"
  [ "$full" = 1 ] && printf '%s\n' "$out"
  if printf '%s\n' "$out" | grep -qE ' target .*(PASS|FAIL)'; then
    printf '%s\n' "$out" | grep -E ' target .*(PASS|FAIL)' | sed "s|^|$label\t|" >>"$results"
  else
    printf '%s\tno verdict lines (its output is in %s)   target - 0 - NONE\n' "$label" "$log" >>"$results"
  fi
}
summary=--summary_only
[ "$full" = 1 ] && summary=
run "map file" "$bin/bench_map_file" $summary
run "tiles" "$bin/bench_tiles"
run "grid, offscreen" env QT_QPA_PLATFORM=offscreen "$bin/bench_grid" $summary
run "drag, offscreen" env QT_QPA_PLATFORM=offscreen "$bin/bench_drag" $summary
# The others, offscreen.
for p in "${programs[@]}"; do
  case $p in
    bench_map_file | bench_tiles | bench_grid | bench_drag) ;;
    *) run "${p#bench_}" env QT_QPA_PLATFORM=offscreen "$bin/$p" $summary ;;
  esac
done
if command -v xvfb-run >/dev/null; then
  # A screen large enough for the drag benchmark's 2300 x 2300 grid.
  xvfb=(xvfb-run -a -s "-screen 0 2560x2560x24")
  # Widget figures under X wait for the server to have drawn each repaint (a round trip).
  run "grid, Xvfb" env -u QT_QPA_PLATFORM "${xvfb[@]}" "$bin/bench_grid" $summary
  run "drag, Xvfb" env -u QT_QPA_PLATFORM "${xvfb[@]}" "$bin/bench_drag" $summary
  run "prefab, Xvfb" env -u QT_QPA_PLATFORM "${xvfb[@]}" "$bin/bench_prefab" $summary
fi

echo
echo "Benchmarks on $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
python3 - "$results" <<'EOF'
import re, sys
print("| benchmark | what | target | figure | |")
print("|---|---|---|---|---|")
passed = failed = 0
for line in open(sys.argv[1], encoding="utf-8"):
    label, text = line.rstrip("\n").split("\t", 1)
    m = re.match(r"(.*?)\s+target\s+(.+?)\s+([-\d.]+)\s+(\S+)\s+(PASS|FAIL|NONE)(.*)", text)
    if not m:
        continue
    if m.group(5) == "NONE":
        print(f"| {label} | {m.group(1).strip()} | | | |")
        continue
    what, target, figure, unit, verdict, extra = m.groups()
    passed += verdict == "PASS"
    failed += verdict == "FAIL"
    print(f"| {label} | {what.strip()} | {target} | {figure} {unit} {extra.strip()} | {verdict} |")
print()
print(f"{passed} passed, {failed} failed")
EOF
