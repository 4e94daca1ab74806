#!/usr/bin/env bash
# The real program in a real window under Xvfb: open a Disk save, add the
# compass, drag the purse, add a companion and name it, drag its health bars,
# save with "Yes"; then read the save and its backup back from disk.
# Usage: board_save.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=board_save
source "$(dirname "$0")/lib/session.bash"

put_save 001 NEWSAVDI "Board test party"
cp "$work/_SAVE001.DAT" "$work/original.dat"

start_display
start_program
open_save_row 1

click_and_wait $(at COMPASS) "the compass" # "ADD COMPASS"
fill_purse
click_and_wait 396 330 "the companion chooser" # "ADD CHR1"
click_and_wait 505 45 "the name box"          # Baccata
mark
xdotool type --delay 20 "Bob"
xdotool key Return
wait_changed "the named companion"
shot board
click_and_wait 345 330 "the health panel" # "CHR1 HP": the health panel of slot 1
drag 541 200 541 38                       # maximum to the top
drag 507 200 507 140                      # current to the middle
click_and_wait 380 330 "the inventory"    # "CHR1 IN": the inventory panel
shot inventory

click_and_wait $(at SAVE) "the save question"
click 100 100                             # not a button: nothing happens
save_with_yes 001 "$work/original.dat"
expect_running

read_written_save 001 "$work/original.dat"
cmp -s -n 40 "$work/_SAVE001.DAT" "$work/original.dat" || fail "the description changed"
expect '^SAV\.specialItems  = 34$' "compass bit 32 added to the template's 2"
expect '^SAV\.money         = 32767$' "purse dragged to its right end"
expect 'SAV\.chrStatus += 1 +SAV\.chrStatus += 1 +SAV\.chrStatus += 0$' "slot 1 taken"
expect 'SAV\.chrName += Conrad +SAV\.chrName += Bob +SAV\.chrName += $' "the companion's name"
expect 'SAV\.chrCharacter += 5 +SAV\.chrCharacter += 3 ' "Baccata in slot 1"
expect 'SAV\.chrVoice += [0-9]+ +SAV\.chrVoice += 23 ' "Baccata's voice"
expect 'SAV\.chrHPmax += [0-9]+ +SAV\.chrHPmax += 127 ' "maximum health dragged to the top"
expect 'SAV\.chrHPcur += [0-9]+ +SAV\.chrHPcur += 64 ' "current health dragged to the middle"
echo "board_save: ok"
