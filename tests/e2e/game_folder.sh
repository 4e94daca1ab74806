#!/usr/bin/env bash
# The real program in a real window under Xvfb, started the way an installed
# program is: from a folder without saves. Named alone (DIR or --game-dir), a
# game folder opens its chooser and a save opens on the board; without a name
# the current folder is used when it holds the game, and otherwise, or for a
# named folder without saves, the welcome screen says where the program looked.
# Usage: game_folder.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=game_folder
source "$(dirname "$0")/lib/session.bash"

# The program stays in its own folder (as /usr/bin/tevrin does): a link to it.
ln -sf "$(readlink -f "$binary")" "$work/tevrin"
mkdir "$work/game" "$work/empty"
put_save 001 NEWSAVDI "Keep of the first party"
put_save 004 NEWSAVCD "Second party in the swamp"
mv "$work"/_SAVE* "$work/game/"

expect_pixel() { # shot x y r,g,b what
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) is $got, expected $4"
}
expect_board() { # shot what
    [ "$(pixel "$1" 55 300)" != "166,89,77" ] || fail "$2: the chooser is still shown"
    local brightness
    brightness=$(convert "$work/$1.png" -colorspace gray -format '%[fx:int(mean*1000)]' info:)
    [ "$brightness" -gt 50 ] || fail "$2: the board is not drawn (brightness $brightness/1000)"
}
note_pixel="60 250" # inside the "No saves in ..." note above the menu

start_display

# No game anywhere: the note names where the program looked.
cd "$work/empty"
start_program
shot no_game
expect_pixel no_game $note_pixel 166,89,77 "the no-saves note"
stop_program

# The game folder named alone, as DIR or with --game-dir: its saves in the
# chooser at once; a row opens on the board, "Cancel" ends the program.
start_program "$work/game"
shot named_chooser
expect_pixel named_chooser 55 300 166,89,77 "chooser panel"
[ "$(pixel named_chooser 186 380)" != 174,117,60 ] || fail "the welcome menu is shown"
click 320 194 # row 2: the CD save
wait_board
shot named_board
expect_board named_board "named folder"
stop_program

start_program --game-dir "$work/game"
shot game_dir_chooser
expect_pixel game_dir_chooser 55 300 166,89,77 "chooser panel (--game-dir)"
click 480 318 # "Cancel"
expect_exit_success

# A folder named without saves: the welcome screen says where it looked.
start_program "$work/empty"
shot named_empty
expect_pixel named_empty $note_pixel 166,89,77 "the no-saves note for a named folder"
stop_program

# Started in the game folder without a name: the current folder is used.
cd "$work/game"
start_program
open_save_row 1
shot current_board
expect_board current_board "current folder"
stop_program

# A save named alone opens on the board at once.
cd "$work/empty"
start_program "$work/game/_SAVE004.DAT"
shot save_board
expect_board save_board "named save"
stop_program
echo "game_folder: ok"
