#!/usr/bin/env bash
# Tevrin.exe under Wine in a real window under Xvfb, started without a folder
# and with %APPDATA% in a temporary folder: the chooser lists the ScummVM saves
# of ScummVM's default folder (%APPDATA%\ScummVM\Saved games) and of the save
# path that %APPDATA%\ScummVM\scummvm.ini gives the Lands of Lore target; the
# save under the pointer shows its picture; the default folder's save is
# opened, its purse dragged full and saved with "Yes"; then the file is still
# gzip, its backup is <file>.bak, and after decompression only the purse's two
# bytes differ.
# Usage: wine_scummvm.sh TEVRIN_EXE SOURCE_DIR SCUMMVM_MAKER   (WINEPREFIX set up)
set -euo pipefail
name=wine_scummvm
# Wine starts and draws slowly on a busy machine: each wait's hang limit is longer.
export TEVRIN_E2E_LIMIT=${TEVRIN_E2E_LIMIT:-300}
maker=$(realpath "$3")
source "$(dirname "$0")/../e2e/lib/session.bash"
export LC_ALL=C.UTF-8

game=$work/game # no saves and no MAIN.EXE: the welcome menu
appdata=$work/AppData/Roaming
defaults=$appdata/ScummVM/Saved\ games
elsewhere=$work/lol\ saves
mkdir -p "$game" "$defaults" "$elsewhere"
cp "$1" "$game/Tevrin.exe"
"$maker" "$defaults/lol-cd.003" 21 gzip 4 "Gladstone gate" 160x100
"$maker" "$elsewhere/lol-cd.005" 17 raw 4 "Elsewhere" none
cp "$defaults/lol-cd.003" "$work/original.gz"
# Wine sets %APPDATA% from its own profile; cmd.exe hands the program another.
printf '[scummvm]\r\nversioninfo=2.7.0\r\n\r\n[lol-cd]\r\ngameid=lol\r\nsavepath=%s\r\n' \
    "$(winepath -w "$elsewhere")" >"$appdata/ScummVM/scummvm.ini"
windows_appdata=$(winepath -w "$appdata")

wineserver -k 2>/dev/null || true # Wine's processes of an earlier session hold its display
start_display
(cd "$game" && exec wine cmd /c "set APPDATA=$windows_appdata&& Tevrin.exe") 2>>"$work/stderr.txt" &
app_pid=$!
window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^Tevrin - ' | head -n 1) ||
    fail "no window appeared: $(cat "$work/stderr.txt")"
wait_pixel 186 380 174,117,60 "the welcome menu"
click 300 340 # "Load existing game"
wait_pixel 55 300 166,89,77 "the chooser"
# The ini's save path first, then the default folder.
xdotool mousemove --window "$window" 320 194 # row 2: lol-cd.003
wait_pixel 65 306 121,52,48 "the picture's frame of the default folder's save"
wait_settled
shot wine-scummvm-chooser
[ "$(pixel wine-scummvm-chooser 107 306)" != 166,89,77 ] || fail "no picture in the frame"
xdotool mousemove --window "$window" 320 158 # row 1: lol-cd.005, no picture
wait_pixel 65 306 166,89,77 "the frame gone for the save without a picture"

click 320 194
wait_board
fill_purse
click_and_wait $(at SAVE) "the save question"
click 235 245 # "Yes"
backup_made() { [ -f "$defaults/lol-cd.003.bak" ] && ! cmp -s "$defaults/lol-cd.003" "$work/original.gz"; }
wait_until "the save to be written" backup_made
expect_running
wineserver -k
app_pid=

cmp -s "$defaults/lol-cd.003.bak" "$work/original.gz" || fail "the backup is not the original save"
[ "$(head -c 2 "$defaults/lol-cd.003" | od -An -tx1 | tr -d ' ')" = 1f8b ] || fail "the save is no longer gzip"
[ ! -e "$elsewhere/lol-cd.005.bak" ] || fail "the other save was written"
gunzip -c "$defaults/lol-cd.003" >"$work/after.raw"
gunzip -c "$work/original.gz" >"$work/before.raw"
# The game data starts after 32,082 header bytes; the purse is its word at 780: 7F FF.
diffs=$({ cmp -l "$work/before.raw" "$work/after.raw" || true; } | awk '{ print $1 - 1, $3 }' | tr '\n' ' ')
[ "$diffs" = "32862 177 32863 377 " ] || fail "after decompression other bytes changed: $diffs"
echo "wine_scummvm: ok"
