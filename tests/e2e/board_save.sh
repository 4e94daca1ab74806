#!/usr/bin/env bash
# The real program in a real window under Xvfb: open a Disk save, add the
# compass, drag the purse, add a companion and name it, drag its health bars,
# save with "Yes"; then read the save and its backup back from disk.
# Usage: board_save.sh TEVRIN SOURCE_DIR. Set TEVRIN_SHOTS=DIR to keep the
# screenshots of the board and the inventory panel there.
set -euo pipefail
binary=$1
source_dir=$2

work=$(mktemp -d)
xvfb_pid=""
tevrin_pid=""
cleanup() {
    if [ -n "$tevrin_pid" ]; then
        kill "$tevrin_pid" 2>/dev/null || true
        wait "$tevrin_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "board_save: $*" >&2
    exit 1
}

# A game folder: the program and one Disk save.
cp "$binary" "$work/tevrin"
cp "$source_dir/resources/NEWSAVDI.DAT" "$work/_SAVE001.DAT"
printf '%s\0' "Board test party" | dd of="$work/_SAVE001.DAT" bs=1 conv=notrunc status=none
cp "$work/_SAVE001.DAT" "$work/original.dat"

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start"
export DISPLAY=":$display"

# Under the sanitizers: the system's desktop-bus library keeps one buffer to the end.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$work/tevrin" 2>"$work/stderr.txt" &
tevrin_pid=$!
window=$(timeout 20 xdotool search --sync --name "Tevrin" | head -n 1) || fail "no window appeared"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y

shot() { import -window root "$work/$1.png"; }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1 sleep 0.3; }
# Press at the first point, move with the button down to the second, release.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 \
        mousemove --window "$window" "$3" "$4" sleep 0.4 mouseup 1 sleep 0.3
}

click 300 340 # "Load existing game"
sleep 1
click 320 158 # row 1
sleep 2

click 600 20             # "ADD COMPASS"
click 600 220            # "MONEY": the purse opens
drag 300 226 571 226     # the purse bar to its right end
click 396 330            # "ADD CHR1": the companion chooser
click 505 45             # Baccata
xdotool type --delay 50 "Bob"
xdotool key Return
sleep 0.5
shot board
click 345 330            # "CHR1 HP": the health panel of slot 1
drag 541 200 541 38      # maximum to the top
drag 507 200 507 140     # current to the middle
click 380 330            # "CHR1 IN": the inventory panel
shot inventory

click 40 380             # "SAVE"
click 100 100            # not a button: nothing happens
click 235 245            # "Yes"
sleep 1.5
kill -0 "$tevrin_pid" || fail "the program ended: $(cat "$work/stderr.txt")"

if [ -n "${TEVRIN_SHOTS:-}" ]; then
    mkdir -p "$TEVRIN_SHOTS"
    for s in board inventory; do
        convert "$work/$s.png" -crop "640x400+$X+$Y" +repage "$TEVRIN_SHOTS/$s.png"
    done
fi

# The backup is the file as it was; the save carries the edits.
cmp -s "$work/_SAVE001.BAK" "$work/original.dat" || fail "the backup is not the original save"
cmp -s "$work/_SAVE001.DAT" "$work/original.dat" && fail "the save was not written"
cmp -s -n 40 "$work/_SAVE001.DAT" "$work/original.dat" || fail "the description changed"
[ "$(stat -c %s "$work/_SAVE001.DAT")" = "$(stat -c %s "$work/original.dat")" ] || fail "the save changed its length"
dump=$("$work/tevrin" --dump "$work/_SAVE001.DAT" | tr -d '\r')
expect() { # pattern what
    grep -Eq "$1" <<<"$dump" || fail "$2: no line matches '$1'"
}
expect '^SAV\.specialItems  = 34$' "compass bit 32 added to the template's 2"
expect '^SAV\.money         = 32767$' "purse dragged to its right end"
expect 'SAV\.chrStatus += 1 +SAV\.chrStatus += 1 +SAV\.chrStatus += 0$' "slot 1 taken"
expect 'SAV\.chrName += Conrad +SAV\.chrName += Bob +SAV\.chrName += $' "the companion's name"
expect 'SAV\.chrCharacter += 5 +SAV\.chrCharacter += 3 ' "Baccata in slot 1"
expect 'SAV\.chrVoice += [0-9]+ +SAV\.chrVoice += 23 ' "Baccata's voice"
expect 'SAV\.chrHPmax += [0-9]+ +SAV\.chrHPmax += 127 ' "maximum health dragged to the top"
expect 'SAV\.chrHPcur += [0-9]+ +SAV\.chrHPcur += 64 ' "current health dragged to the middle"
echo "board_save: ok"
