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
click 300 340 1 # "Load existing game"
click 320 158 2 # row 1

click "$(strip_x 4)" $strip_y # empty backpack position, nothing in hand: the picker
click 350 20                   # tab Protection
xdotool mousemove --window "$window" 240 70
sleep 0.4
shot picker
[ "$(pixel picker 5 5)" != "$(pixel picker 400 120)" ] || fail "the picker is not drawn"
click 240 70                   # its first item, 17 Dwarwish Helm, into the hand
click "$(strip_x 4)" $strip_y  # put down: entry 14
click 250 330                  # "CHR0 IN": Conrad's inventory
click "$(strip_x 4)" $strip_y  # pick the helm up again: entry 14 freed
click 250 30                   # onto the helmet: entry 14 again
click "$(strip_x 0)" $strip_y  # the Salve (entry 5) into the hand
click 150 330                  # into the well
click 40 380                   # "SAVE"
click 235 245 1.5              # "Yes"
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
