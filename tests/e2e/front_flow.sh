#!/usr/bin/env bash
# The real program in a real window under Xvfb: welcome screen, "Load existing
# game", the second save, the party board. Usage: front_flow.sh TEVRIN SOURCE_DIR
# Set TEVRIN_SHOTS=DIR to keep the screenshots there.
set -euo pipefail
binary=$1
source_dir=$2
caption="Tevrin - The Ultimate Lands Of Lore 1 Trainer (v0.5)"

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

# A game folder with the program and two saves.
cp "$binary" "$work/tevrin"
put_save() { # slot template description
    cp "$source_dir/resources/$2.DAT" "$work/_SAVE$1.DAT"
    printf '%s\0' "$3" | dd of="$work/_SAVE$1.DAT" bs=1 conv=notrunc status=none
}
put_save 001 NEWSAVDI "Keep of the first party"
put_save 004 NEWSAVCD "Second party in the swamp"

# Our own X server on a free display.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 display <&3
export DISPLAY=":$display"

"$work/tevrin" &
tevrin_pid=$!
window=$(timeout 20 xdotool search --sync --name "Tevrin" | head -n 1)
sleep 1

name=$(xdotool getwindowname "$window")
[ "$name" = "$caption" ] || { echo "caption is '$name'"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 400 ] || { echo "window is ${WIDTH}x$HEIGHT"; exit 1; }

shot() { import -window root "$work/$1.png"; }
# The colour of a window pixel as "r,g,b".
colour() {
    convert "$work/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        sed -n 's/.*srgb(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p'
}
expect_colour() { # shot x y r,g,b what
    local got
    got=$(colour "$1" "$2" "$3")
    [ "$got" = "$4" ] || { echo "$5: pixel ($2,$3) is $got, expected $4"; exit 1; }
}
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1; }

shot welcome
expect_colour welcome 186 380 174,117,60 "welcome menu panel"

click 300 340 # "Load existing game"
sleep 1
shot chooser
expect_colour chooser 55 300 166,89,77 "chooser panel"

click 320 194 # row 2: the CD save
sleep 2
shot board
[ "$(colour board 55 300)" != "166,89,77" ] || { echo "the chooser is still shown"; exit 1; }
# The board picture fills the window: not the black window of the opening.
brightness=$(convert "$work/board.png" -crop "640x400+$X+$Y" -colorspace gray -format '%[fx:int(mean*1000)]' info:)
[ "$brightness" -gt 50 ] || { echo "the board is not drawn (brightness $brightness/1000)"; exit 1; }
kill -0 "$tevrin_pid" || { echo "the program ended"; exit 1; }

if [ -n "${TEVRIN_SHOTS:-}" ]; then
    mkdir -p "$TEVRIN_SHOTS"
    for s in welcome chooser board; do
        convert "$work/$s.png" -crop "640x400+$X+$Y" +repage "$TEVRIN_SHOTS/$s.png"
    done
fi
echo "front flow: ok"
