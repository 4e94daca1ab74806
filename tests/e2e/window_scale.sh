#!/usr/bin/env bash
# The window's whole scale on screens of several sizes: without --scale the
# largest at which the window and its frame fit the screen, and --scale never
# makes the window larger than the screen (the program says so).
# Usage: window_scale.sh TEVRIN_BINARY SOURCE_DIR
set -euo pipefail
name=window_scale
source "$(dirname "$0")/lib/session.bash"

# Starts the program on a screen of the given size, waits for the welcome menu
# at the expected scale, checks the window's size, then ends program and screen.
expect_scale() { # screen expected-scale [program arguments]
    local screen=$1 scale=$2
    shift 2
    : >"$work/stderr.txt"
    start_display "$screen"
    "$work/tevrin" "$@" 2>>"$work/stderr.txt" &
    app_pid=$!
    window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name 'Tevrin' | head -n 1) ||
        fail "no window appeared on $screen: $(cat "$work/stderr.txt")"
    # The menu's last entry, drawn last, at its place in the scaled picture.
    wait_pixel $((186 * scale)) $((380 * scale)) 174,117,60 "the welcome menu at scale $scale on $screen"
    local geometry
    geometry=$(xwininfo -id "$window")
    grep -q "Width: $((640 * scale))\$" <<<"$geometry" || fail "on $screen $*: not scale $scale: $geometry"
    grep -q "Height: $((400 * scale))\$" <<<"$geometry" || fail "on $screen $*: not scale $scale: $geometry"
    stop_program
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# screen, scale expected, arguments: the frame needs 32 x 80 pixels of room.
expect_scale 1920x1080 2
expect_scale 3840x2160 5
expect_scale 1024x768 1
expect_scale 1312x880 2 # exactly room for scale 2 and its frame
expect_scale 1311x880 1
expect_scale 3840x2160 3 --scale 3
expect_scale 1024x768 1 --scale 2
grep -q "^tevrin: --scale 2 is larger than the display; the window is shown at scale 1$" "$work/stderr.txt" ||
    fail "no word about the lowered scale: $(cat "$work/stderr.txt")"
echo "window_scale: ok"
