#!/usr/bin/env bash
# The real program in a real window under Xvfb, with HOME in a temporary folder
# whose scummvm.ini names a save folder of Lands of Lore saves (and another
# game's): the welcome menu's load entry lists them with their descriptions,
# dates and play times, and the row under the pointer its slot, file name and
# picture of the game; one is opened, its purse dragged full and saved with
# "Yes"; then the file is still gzip, its backup is <file>.bak, and after
# decompression only the purse's two bytes differ.
# Usage: scummvm_saves.sh TEVRIN SOURCE_DIR (TEVRIN_SCUMMVM_MAKER: the tests' save maker)
set -euo pipefail
name=scummvm_saves
source "$(dirname "$0")/lib/session.bash"

maker=${TEVRIN_SCUMMVM_MAKER:-$(dirname "$binary")/tests/scummvm_save_maker}
[ -x "$maker" ] || fail "no save maker at $maker"

export HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= SCUMMVM_SAVEPATH=
saves="$work/ScummVM saves"
mkdir -p "$HOME/.config/scummvm" "$saves"
printf '[scummvm]\nversioninfo=2.7.0\n\n[lol-cd]\ngameid=lol\ndescription=Lands of Lore (CD)\nsavepath=%s\n' \
    "$saves" >"$HOME/.config/scummvm/scummvm.ini"
"$maker" "$saves/lol-cd.003" 21 gzip 4 "Gladstone gate" 160x100
"$maker" "$saves/lol-cd.999" 17 raw 4 "Northland" none
"$maker" "$saves/kyra1.001" 21 gzip 1 "Another game"
cp "$saves/lol-cd.003" "$work/original.gz"

cd "$work"
start_display
start_program
mark
click 300 340 # "Load existing game"
wait_pixel 55 300 166,89,77 "the chooser"
xdotool mousemove --window "$window" 320 158 # the pointer on row 1
wait_pixel 65 306 121,52,48 "the picture's frame under the rows"
wait_settled
shot scummvm-chooser
# The picture's middle shows the corridor, not the panel.
[ "$(pixel scummvm-chooser 107 306)" != 166,89,77 ] || fail "no picture in the frame"
if [ -n "${TEVRIN_SCREENS:-}" ]; then cp "$work/scummvm-chooser.png" "$TEVRIN_SCREENS/scummvm_saves.png"; fi

click 320 158 # row 1: lol-cd.003
wait_board
fill_purse
click_and_wait $(at SAVE) "the save question"
click 235 245 # "Yes"
backup_made() { [ -f "$saves/lol-cd.003.bak" ] && ! cmp -s "$saves/lol-cd.003" "$work/original.gz"; }
wait_until "the save to be written" backup_made
expect_running
stop_program

cmp -s "$saves/lol-cd.003.bak" "$work/original.gz" || fail "the backup is not the original save"
[ "$(head -c 2 "$saves/lol-cd.003" | od -An -tx1 | tr -d ' ')" = 1f8b ] || fail "the save is no longer gzip"
[ ! -e "$saves/kyra1.001.bak" ] && [ ! -e "$saves/lol-cd.999.bak" ] || fail "another save was written"
gunzip -c "$saves/lol-cd.003" >"$work/after.raw"
gunzip -c "$work/original.gz" >"$work/before.raw"
# The game data starts after 32,082 header bytes (the picture 22 + 160 x 100 x 2); the purse is its word at 780: 7F FF.
diffs=$({ cmp -l "$work/before.raw" "$work/after.raw" || true; } | awk '{ print $1 - 1, $3 }' | tr '\n' ' ')
[ "$diffs" = "32862 177 32863 377 " ] || fail "after decompression other bytes changed: $diffs"
echo "scummvm_saves: ok"
