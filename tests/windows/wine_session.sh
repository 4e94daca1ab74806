#!/usr/bin/env bash
# Tevrin.exe under Wine in a real window under Xvfb: the window opens with its
# caption, a Disk save is loaded, the compass is added and the save written with
# "Yes"; the bytes on disk are then read back with the Linux build, and
# Tevrin.exe --dump must print exactly what the Linux build prints.
# Usage: wine_session.sh TEVRIN_EXE SOURCE_DIR LINUX_TEVRIN   (WINEPREFIX set up)
set -euo pipefail
name=wine_session
linux_tevrin=$3
source "$(dirname "$0")/../e2e/lib/session.bash"

cp "$1" "$work/Tevrin.exe"
put_save 001 NEWSAVDI "Wine test party"
cp "$work/_SAVE001.DAT" "$work/original.dat"

# The same save, dumped by both builds.
(cd "$work" && wine Tevrin.exe --dump _SAVE001.DAT) >"$work/dump-windows.txt" 2>"$work/stderr.txt" ||
    fail "Tevrin.exe --dump failed: $(cat "$work/stderr.txt")"
"$linux_tevrin" --dump "$work/_SAVE001.DAT" >"$work/dump-linux.txt"
cmp "$work/dump-windows.txt" "$work/dump-linux.txt" || fail "the two builds' dumps differ"

# Wine's own processes from an earlier session hold that session's display.
wineserver -k 2>/dev/null || true
start_display
(cd "$work" && exec wine Tevrin.exe) 2>>"$work/stderr.txt" &
app_pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tevrin - ' | head -n 1) ||
    fail "no window appeared: $(cat "$work/stderr.txt")"
caption=$(xdotool getwindowname "$window")
[ "$caption" = "$(sed -n 's/.*kWindowCaption = "\(.*\)";/\1/p' "$source_dir/src/gamedata/program_info.h")" ] ||
    fail "wrong caption: $caption"
sleep 1.5 # the welcome screen's pause before its menu

click 300 340 1.5 # "Load existing game"
click 320 158 2   # row 1
click 600 20      # "ADD COMPASS"
click 40 380      # "SAVE"
click 235 245 2   # "Yes"
expect_running

cmp -s "$work/_SAVE001.BAK" "$work/original.dat" || fail "the backup is not the original save"
[ "$(stat -c %s "$work/_SAVE001.DAT")" = "$(stat -c %s "$work/original.dat")" ] || fail "the save changed its length"
dump=$("$linux_tevrin" --dump "$work/_SAVE001.DAT" | tr -d '\r')
expect '^SAV\.specialItems  = 34$' "compass bit 32 added to the template's 2"
cmp -s -n 40 "$work/_SAVE001.DAT" "$work/original.dat" || fail "the description changed"
expect_running
wineserver -k
app_pid=
echo "wine_session: ok"
