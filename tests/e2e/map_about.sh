#!/usr/bin/env bash
# The real program under Xvfb: a save is opened, the party is placed, turned
# and its camp moved on the map screen, the save is written with "Yes" and the
# four place fields are checked on disk. A second run opens About from the
# menu, pages down, exports the document and goes back to the menu.
# Usage: map_about.sh TEVRIN_BINARY SOURCE_DIR
set -euo pipefail
name=map_about
source "$(dirname "$0")/lib/session.bash"

save=$work/_SAVE000.DAT
cp "$source_dir/resources/NEWSAVDI.DAT" "$save"
cp "$save" "$work/original.dat"

# The desktop's opener is replaced by one that only notes what it was given.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened.txt"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_display

byte_at() {
    od -An -tu1 -j "$1" -N1 "$save" | tr -d ' '
}

direction_before=$(byte_at 600)
map_before=$(byte_at 606)
new_map=5
[ "$map_before" -ne 5 ] || new_map=6

# Menu "Load existing game", the first save, then the board's "MAP".
start_program
open_save_row 1
click $(at MAP)
wait_pixel 100 280 166,89,77 "the help panel on the first map"
wait_settled
shot map-help
[ "$(pixel map-help 100 280)" = "166,89,77" ] || fail "no help panel on the first map"
click 316 320 # OK
wait_not_pixel 100 280 166,89,77 "the help panel to close"
# The map's arrow keeps pulsing, so the picture never settles. A move or a turn
# draws the arrow anew and holds it still through the map's own 250 ms pace,
# during which presses are consumed; its pulse going on again ends the pace.
# A pixel that the new arrow covers and the old one did not shows both.
after_step() { # x y colour-before what
    wait_not_pixel "$1" "$2" "$3" "the arrow after $4"
    local held
    held=$(window_pixel "$1" "$2")
    wait_not_pixel "$1" "$2" "$held" "the arrow to pulse again after $4"
}
# Cell (5, 12): locX 133, locY 1; its arrow's box starts at (84, 152) and the
# arrow is drawn with a 2 x 2 pen. Facing north, as the template's party does,
# the shaft covers x = 88..89 and the head's bar y = 155..156.
[ "$direction_before" -eq 0 ] || fail "the template's party faces $direction_before, not north"
before=$(window_pixel 88 158)
click 87 164
after_step 88 158 "$before" "the move"
# A short right press turns once: facing east, the shaft covers y = 156..157.
before=$(window_pixel 85 157)
xdotool mousemove --window "$window" 200 200 mousedown 3 mouseup 3
after_step 85 157 "$before" "the turn"
shot map-screen
# "MOVE CAMP", the thumbnail of the new map, "CLOSE MAP", "SAVE", "Yes".
click 560 350
i=$((new_map - 1))
click $((226 + 59 * (i % 6) + 28)) $((2 + 48 * (i / 6) + 23))
click 560 380
# The board's SAVE button, which neither the map nor its camp picker shows.
wait_pixel $(at SAVE) 177,95,82 "the board after CLOSE MAP"
wait_settled
click_and_wait $(at SAVE) "the save question"
save_with_yes 000 "$work/original.dat"
stop_program

[ "$(byte_at 585)" -eq 133 ] || fail "locX is $(byte_at 585), not 133"
[ "$(byte_at 586)" -eq 1 ] || fail "locY is $(byte_at 586), not 1"
[ "$(byte_at 600)" -eq $(((direction_before + 1) % 4)) ] || fail "locDirection is $(byte_at 600) after $direction_before"
[ "$(byte_at 606)" -eq "$new_map" ] || fail "locMap is $(byte_at 606), not $new_map"

# About from the menu: page down, export, back to the menu.
start_program
click 295 358 # "About this program"
wait_pixel 5 200 166,89,77 "the About page"
wait_settled
shot about-first
[ "$(pixel about-first 5 200)" = "166,89,77" ] || fail "the About page is not shown"
mark
xdotool key Next
wait_changed "Page Down"
shot about-screen
cmp -s "$work/about-first.png" "$work/about-screen.png" && fail "Page Down did not scroll"
click 100 380 # "EXPORT"
wait_until "the export to be opened" grep -qs 'Tevrin.txt' "$work/opened.txt"
[ -f "$work/Tevrin.txt" ] || fail "no Tevrin.txt"
[ "$(tail -c 4 "$work/Tevrin.txt" | od -An -c | tr -d ' ')" = '\r\n\r\n' ] || fail "the export does not end with an empty line"
grep -q 'Tevrin.txt' "$work/opened.txt" 2>/dev/null || fail "the export was not opened"
email=$(sed -n 's/.*kAuthorEmail = "\(.*\)".*/\1/p' "$source_dir/src/gamedata/program_info.h")
[ -n "$email" ] && grep -qF "$email" "$work/Tevrin.txt" || fail "the export lost the author's address"
sed "s/$email//g" "$work/Tevrin.txt" | grep -q '[{`^>_*@%]' && fail "the export keeps mark-up"
click 530 380 # "EXIT"
wait_not_pixel 5 200 166,89,77 "EXIT to leave the About page"
wait_settled
shot after-exit
[ "$(pixel after-exit 5 200)" != "166,89,77" ] || fail "EXIT did not leave the About page"
stop_program
echo "map_about: ok"
