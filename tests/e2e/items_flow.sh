#!/usr/bin/env bash
# The real program in a real window under Xvfb: open a Disk save, choose a new
# item in the picker and put it into the backpack, move it onto the character's
# helmet, drop a backpack item into the well, save with "Yes"; then check the
# object list and the references on disk.
# Usage: items_flow.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=items_flow
source "$(dirname "$0")/lib/session.bash"

# The Disk template: Conrad in slot 0, backpack 5 6 7 8 (entry 5 is a Salve),
# the first free object entries are 14 and 33.
put_save 001 NEWSAVDI "Items test party"
cp "$work/_SAVE001.DAT" "$work/original.dat"

strip_x() { echo $((231 + 42 * $1)); } # backpack position on the strip
strip_y=383

start_display
start_program
open_save_row 1

click_and_wait "$(strip_x 4)" $strip_y "the picker" # empty backpack position, nothing in hand
click_and_wait 350 20 "the Protection tab"
mark
xdotool mousemove --window "$window" 240 70
wait_changed "the help line naming the item"
shot picker
[ "$(pixel picker 5 5)" != "$(pixel picker 400 120)" ] || fail "the picker is not drawn"
click 240 70                                   # its first item, 17 Dwarwish Helm, into the hand
click_and_wait "$(strip_x 4)" $strip_y "the helm put down" # entry 14
click_and_wait 250 330 "the inventory"         # "CHR0 IN": Conrad's inventory
click_and_wait "$(strip_x 4)" $strip_y "the helm in hand" # entry 14 freed
click_and_wait 250 30 "the helm on the head"   # entry 14 again
click_and_wait "$(strip_x 0)" $strip_y "the Salve in hand" # entry 5
click_and_wait 150 330 "the Salve in the well"
click_and_wait $(at SAVE) "the save question"
save_with_yes 001 "$work/original.dat"
expect_running

read_written_save 001 "$work/original.dat"
expect '^SAV\.chrHelmet += 14 ' "the helm on Conrad's head"
expect '#014: FF 11 00 00 00' "entry 14 holds the carried Dwarwish Helm"
expect '#005: 00 00 00 00 80' "the Salve's entry freed by the well"
expect '#033: 00 00 00 00 80' "entry 33, the next free one, never needed"
expect '^SAV\.backpackItems = 0, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0$' "the backpack after the moves"

# Nothing else changed: Conrad's id (written back in its positive form at 79,
# 80), his helmet word (153), the backpack's first word (607) and the first
# five bytes of entries 5 and 14.
allowed=" 79 80 153 607 $(seq -s ' ' 1233 1237) $(seq -s ' ' 1377 1381) "
for offset in $(cmp -l "$work/original.dat" "$work/_SAVE001.DAT" | awk '{ print $1 - 1 }'); do
    [[ "$allowed" == *" $offset "* ]] || fail "byte $offset changed"
done
echo "items_flow: ok"
