#!/usr/bin/env bash
# Tevrin.exe under Wine in a real window under Xvfb, on a game folder whose name
# no ANSI code page holds, named on the command line: the window opens with its
# caption and the folder's chooser, a Disk save is loaded, the compass is added
# and the save written with "Yes"; the bytes on disk are then read back with the
# Linux build, and Tevrin.exe --dump must print exactly what the Linux build prints.
# Usage: wine_session.sh TEVRIN_EXE SOURCE_DIR LINUX_TEVRIN   (WINEPREFIX set up)
set -euo pipefail
name=wine_session
linux_tevrin=$3
# Wine starts and draws slowly on a busy machine, slower than the Linux build:
# each wait may take minutes, so its hang limit is longer.
export TEVRIN_E2E_LIMIT=${TEVRIN_E2E_LIMIT:-300}
source "$(dirname "$0")/../e2e/lib/session.bash"

# Wine hands the program its command line read as UTF-8.
export LC_ALL=C.UTF-8
top=$work
game="Länder – Ωmega"
work=$top/$game # where the shared steps put and read the saves
trap 'work=$top; cleanup' EXIT
mkdir "$work"
cp "$1" "$top/Tevrin.exe"
cp "$linux_tevrin" "$work/tevrin" # the shared steps read the saves back with the Linux build
put_save 001 NEWSAVDI "Wine test party"
cp "$work/_SAVE001.DAT" "$work/original.dat"

version=$(cd "$top" && wine Tevrin.exe --version | cut -d' ' -f2)
[ "$version" = "$("$work/tevrin" --version | cut -d' ' -f2)" ] || fail "Tevrin.exe --version says '$version'"

# The same save, dumped by both builds.
(cd "$top" && wine Tevrin.exe --dump "$game/_SAVE001.DAT") >"$top/dump-windows.txt" 2>"$work/stderr.txt" ||
    fail "Tevrin.exe --dump failed: $(cat "$work/stderr.txt")"
"$work/tevrin" --dump "$work/_SAVE001.DAT" >"$top/dump-linux.txt"
cmp "$top/dump-windows.txt" "$top/dump-linux.txt" || fail "the two builds' dumps differ"

# Wine's own processes from an earlier session hold that session's display.
wineserver -k 2>/dev/null || true
start_display
(cd "$top" && exec wine Tevrin.exe "$game") 2>>"$work/stderr.txt" &
app_pid=$!
window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^Tevrin - ' | head -n 1) ||
    fail "no window appeared: $(cat "$work/stderr.txt")"
caption=$(xdotool getwindowname "$window")
[ "$caption" = "Tevrin - The Ultimate Lands Of Lore 1 Trainer ($version)" ] || fail "wrong caption: $caption"
# A folder named alone opens its chooser at once; row 1 opens the save on the board.
wait_pixel 55 300 166,89,77 "the chooser"
click 320 158
wait_board
click_and_wait $(at COMPASS) "the compass" # "ADD COMPASS"
click_and_wait $(at SAVE) "the save question"
save_with_yes 001 "$work/original.dat"
expect_running

read_written_save 001 "$work/original.dat"
cmp -s -n 40 "$work/_SAVE001.DAT" "$work/original.dat" || fail "the description changed"
expect '^SAV\.specialItems  = 34$' "compass bit 32 added to the template's 2"
wineserver -k
app_pid=
echo "wine_session: ok"
