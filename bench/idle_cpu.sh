#!/usr/bin/env bash
# Processor time Tevrin uses while it waits for input on the welcome screen, the
# party board and the map screen (10 s each, once the screen has settled), and
# its resident memory, under Xvfb.
# Usage: bench/idle_cpu.sh TEVRIN_BINARY SOURCE_DIR
set -euo pipefail
name=idle_cpu
source "$(dirname "$0")/../tests/e2e/lib/session.bash"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; } # user + system, every thread
memory() { awk '/^Vm(RSS|HWM)/ { printf "%s %d MiB  ", $1, $2 / 1024 }' "/proc/$app_pid/status"; }

measure() { # screen
    sleep 2 # the pictures decoded after start-up are done
    local before after
    before=$(cpu_ticks)
    sleep 10
    after=$(cpu_ticks)
    printf '%-8s idle processor use %5.1f ms per second   %s\n' "$1" \
        "$(echo "($after - $before) * 1000 / $ticks_per_second / 10" | bc -l)" "$(memory)"
}

put_save 001 NEWSAVDI "Idle party"
start_display
start_program
measure welcome
open_save_row 1
measure board
click 109 380 # "MAP"
wait_pixel 100 280 166,89,77 "the map's help panel"
click 316 320 # OK
wait_not_pixel 100 280 166,89,77 "the help panel to close"
measure map
stop_program
