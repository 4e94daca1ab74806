#!/usr/bin/env bash
# The real program in a real window under Xvfb: welcome screen, "Load existing
# game", the second save, the party board; the saves in the shell's current
# folder (a folder named on the command line opens its chooser at once, see
# game_folder.sh). Usage: front_flow.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=front_flow
source "$(dirname "$0")/lib/session.bash"
caption="Tevrin - The Ultimate Lands Of Lore 1 Trainer ($("$work/tevrin" --version | cut -d' ' -f2))"

put_save 001 NEWSAVDI "Keep of the first party"
put_save 004 NEWSAVCD "Second party in the swamp"
# The saves lie in a folder of their own, the current one; the program's has none.
mkdir "$work/game"
mv "$work"/_SAVE* "$work/game/"

start_display
cd "$work/game"
start_program
[ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "caption is '$(xdotool getwindowname "$window")'"
eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 400 ] || fail "window is ${WIDTH}x$HEIGHT"

expect_pixel() { # shot x y r,g,b what
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) is $got, expected $4"
}

shot welcome
expect_pixel welcome 186 380 174,117,60 "welcome menu panel"
click 300 340 # "Load existing game"
wait_pixel 55 300 166,89,77 "the chooser"
wait_settled
shot chooser
expect_pixel chooser 55 300 166,89,77 "chooser panel"
click 320 194 # row 2: the CD save
wait_board
shot front_board
[ "$(pixel front_board 55 300)" != "166,89,77" ] || fail "the chooser is still shown"
# The board picture fills the window: not the black window of the opening.
brightness=$(convert "$work/front_board.png" -colorspace gray -format '%[fx:int(mean*1000)]' info:)
[ "$brightness" -gt 50 ] || fail "the board is not drawn (brightness $brightness/1000)"
expect_running
echo "front_flow: ok"
