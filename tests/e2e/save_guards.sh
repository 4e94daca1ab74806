#!/usr/bin/env bash
# The real program in a real window under Xvfb: nothing of the player's work is
# lost or overwritten unasked. An edit, then the window manager closes the
# window: the question comes, "Discard" leaves the file as it was. An edit
# undone with Ctrl+Z, then Ctrl+S: nothing to save. The file replaced by
# another save while open, then "SAVE": the changed-on-disk question.
# Usage: save_guards.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=save_guards
source "$(dirname "$0")/lib/session.bash"

put_save 001 NEWSAVDI "Guard test party"
put_save 002 NEWSAVDI "Another party"
cp "$work/_SAVE001.DAT" "$work/original.dat"

button_edge=207,125,101  # the light top-left edge of a question button
three_buttons_left=112   # x of the first of three buttons' edge (y 227)
ok_button_left=272       # x of the lone "OK" button's edge (y 227)

# As the window manager's close control or Alt+F4 does.
close_by_window_manager() {
    /usr/bin/python3 "$lib_dir/close_window.py" "$window" || fail "cannot ask the window to close"
}

no_backup() { [ ! -e "$work/_SAVE001.DAT.BAK" ] && [ ! -e "$work/_SAVE001.BAK" ]; }

start_display
start_program
open_save_row 1

# An edit, then closed by the window manager: the question, "Discard".
click_and_wait $(at COMPASS) "the compass" # "ADD COMPASS"
click_and_wait $(at MONEY) "the purse"
drag 300 226 500 226                # the purse bar
close_by_window_manager
wait_pixel $three_buttons_left 227 $button_edge "the close question"
expect_running
shot close_question
click 320 240 # "Discard"
expect_exit_success
cmp -s "$work/_SAVE001.DAT" "$work/original.dat" || fail "Discard changed the save"
no_backup || fail "Discard made a backup"

# An edit undone with Ctrl+Z, then Ctrl+S: nothing to save, nothing written.
start_program "$work/_SAVE001.DAT"
click_and_wait $(at COMPASS) "the compass"
mark
xdotool key ctrl+z
wait_changed "the compass taken back"
shot undone
xdotool key ctrl+s
wait_pixel $ok_button_left 227 $button_edge "Nothing to save"
shot nothing_to_save
xdotool key Return
wait_not_pixel $ok_button_left 227 $button_edge "the board again"
cmp -s "$work/_SAVE001.DAT" "$work/original.dat" || fail "nothing to save, yet the save changed"
no_backup || fail "nothing to save, yet a backup was made"

# Edits, then Ctrl+S: the change list over the question.
click_and_wait $(at COMPASS) "the compass"
fill_purse
click_and_wait 195 330 "the health panel" # "CHR0 HP"
drag 541 200 541 38
drag 507 200 507 100
click_and_wait $(at "OTHER SAVE") "the chooser" # the unsaved-edits question first
wait_pixel $three_buttons_left 227 $button_edge "the unsaved-edits question"
xdotool key Escape # "Go back"
wait_not_pixel $three_buttons_left 227 $button_edge "the board again"
mark
xdotool key ctrl+s
wait_changed "the change list"
shot save_changes
xdotool key Escape
wait_settled

# Another save copied over the open one, then "SAVE": the changed-on-disk question.
cp "$work/_SAVE002.DAT" "$work/_SAVE001.DAT"
click $(at SAVE)
wait_pixel $three_buttons_left 227 $button_edge "the changed-on-disk question"
shot disk_changed
cmp -s "$work/_SAVE001.DAT" "$work/_SAVE002.DAT" || fail "the newer file was written before an answer"
xdotool key Escape # "Go back"
wait_not_pixel $three_buttons_left 227 $button_edge "the board again"
expect_running

stop_program
cmp -s "$work/_SAVE001.DAT" "$work/_SAVE002.DAT" || fail "the newer file was overwritten unasked"
echo "save_guards: ok"
