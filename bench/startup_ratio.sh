#!/usr/bin/env bash
# Start-up time of Tevrin against a bare SDL program, side by side in one run
# under Xvfb: each program runs until its first frame is on screen and ends
# (Tevrin through TEVRIN_EXIT_AFTER_FIRST_FRAME). The two take turns, RUNS
# times each after one warm-up; the medians of the wall times and their ratio
# are printed.
# Usage: bench/startup_ratio.sh BUILD_DIR [RUNS]   (BUILD_DIR holds tevrin and bench/bare_window)
set -euo pipefail
build=$(realpath "$1")
runs=${2:-31}
tevrin=$build/tevrin
bare=$build/bench/bare_window
source_dir=$(realpath "$(dirname "$0")/..")
[ -x "$tevrin" ] && [ -x "$bare" ] || { echo "startup_ratio: build tevrin and bare_window in $build first" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 20 display <&3 || { echo "startup_ratio: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

# A game folder with one save, as a user's would be.
cp "$source_dir/resources/NEWSAVDI.DAT" "$work/_SAVE000.DAT"
cd "$work"

# Wall time of one run in microseconds.
time_run() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>>"$work/stderr.txt" || { echo "startup_ratio: $1 failed: $(cat "$work/stderr.txt")" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

export TEVRIN_EXIT_AFTER_FIRST_FRAME=1
time_run "$tevrin" >/dev/null # warm-up: both programs and their libraries in the page cache
time_run "$bare" >/dev/null
: >"$work/tevrin.txt"
: >"$work/bare.txt"
for _ in $(seq "$runs"); do
    time_run "$tevrin" >>"$work/tevrin.txt"
    time_run "$bare" >>"$work/bare.txt"
done
tevrin_ms=$(median <"$work/tevrin.txt")
bare_ms=$(median <"$work/bare.txt")
awk -v t="$tevrin_ms" -v b="$bare_ms" -v n="$runs" 'BEGIN {
    printf "runs: %d each, medians of the wall time\n", n
    printf "tevrin to its first frame: %.1f ms\n", t / 1000
    printf "bare SDL window:           %.1f ms\n", b / 1000
    printf "start-up ratio: %.2f\n", t / b
}'
