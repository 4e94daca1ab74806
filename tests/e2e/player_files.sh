#!/usr/bin/env bash
# The player's files in a real window, run by a user without root rights (root
# ignores permission bits): a read-only save is refused with a message and left
# as it was; an unreadable MAIN.EXE does not stop a save that changes no cheat;
# beside an unrelated MAIN.BAK of another length, the second of the two cheats
# whose patched bytes look alike stays off with a message, and invincibility
# on, save, off, save gives MAIN.EXE back byte for byte.
# Usage: player_files.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=player_files
source "$(dirname "$0")/lib/session.bash"

player=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    player=nobody
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

# An executable with the three cheat sites apart from each other.
filler() { head -c "$1" /dev/zero | tr '\0' 'A'; }
{
    filler 100
    printf '\x5E\xFC\x26\x89\x7F\x39\x26\x83'
    filler 60
    printf '\x5E\xFC\x26\x89\x7F\x3D\xEB\x12'
    filler 60
    printf '\x5E\xFC\x26\x01\x47\x3D\x26\x83'
    filler 100
} >"$work/MAIN.EXE"
filler 50 >"$work/MAIN.BAK" # not a copy of this MAIN.EXE
cp "$work/MAIN.EXE" "$work/exe.orig"
cp "$work/MAIN.BAK" "$work/bak.orig"
put_save 001 NEWSAVDI "Player files"
cp "$work/_SAVE001.DAT" "$work/original.dat"
chown "$player" "$work" "$work/_SAVE001.DAT" "$work/MAIN.EXE" "$work/MAIN.BAK"

# Whether the help line shows any white text: 1 or 0.
help_line_text() { # shot
    convert "$work/$1.png" -crop 426x38+186+244 +repage -fill black +opaque white -format '%[fx:maxima.r>0.5]' info:
}
# The help line's white text alone, as $work/NAME.help.png.
help_line_picture() { # shot
    convert "$work/$1.png" -crop 426x38+186+244 +repage -fill black +opaque white "$work/$1.help.png"
}
# Whether the first shot's help line text is the start of the second's: no
# white pixel of the first is black in the second.
help_line_starts() { # shot shot
    help_line_picture "$1"
    help_line_picture "$2"
    [ "$(convert "$work/$1.help.png" \( "$work/$2.help.png" -negate \) -compose multiply -composite \
        -format '%[fx:maxima.r>0.5]' info:)" = 0 ]
}

open_first_save() {
    start_program
    open_save_row 1
}

save_with_yes() {
    click_and_wait $(at SAVE) "the save question"
    click_and_wait 235 245 "the save question to close" # "Yes"
    expect_running
}

start_display

# A read-only save: nothing is written and the help line says so.
chmod 0444 "$work/_SAVE001.DAT"
open_first_save
click_and_wait $(at COMPASS) "the compass" # "ADD COMPASS"
save_with_yes
shot read_only
[ "$(help_line_text read_only)" = 1 ] || fail "no message for the read-only save"
cmp -s "$work/_SAVE001.DAT" "$work/original.dat" || fail "the read-only save was changed"
[ ! -e "$work/_SAVE001.BAK" ] || fail "a backup was made of a save that was not written"
stop_program

# MAIN.EXE unreadable, no cheat changed: the save is written and the help line
# says only "Saved _SAVE001.DAT": the start of what the next save beside the
# unrelated MAIN.BAK says, which goes on with a note (compared below).
chmod 0644 "$work/_SAVE001.DAT"
chmod 0000 "$work/MAIN.EXE"
open_first_save
click_and_wait $(at COMPASS) "the compass" # "ADD COMPASS"
save_with_yes
shot exe_unreadable
cmp -s "$work/_SAVE001.DAT" "$work/original.dat" && fail "the save was not written"
cmp -s "$work/_SAVE001.BAK" "$work/original.dat" || fail "the backup is not the original save"
stop_program
chmod 0644 "$work/MAIN.EXE"
cmp -s "$work/MAIN.EXE" "$work/exe.orig" || fail "the unreadable MAIN.EXE was changed"

# Invincibility on, then infinite magic: with both look-alike places patched and
# only the unrelated MAIN.BAK, the next start could not tell them apart, so the
# second box stays off and the help line says why. Save, invincibility off,
# save: MAIN.EXE as it was, MAIN.BAK untouched.
open_first_save
click_and_wait 195 330 "the health panel" # "CHR0 HP"
click_and_wait 230 205 "the invincibility box"
click_and_wait 295 330 "the magic panel" # "CHR0 MP"
click_and_wait 230 210 "the infinite magic box's message"
shot magic_refused
[ "$(help_line_text magic_refused)" = 1 ] || fail "no message for the infinite magic box that stays off"
save_with_yes
shot saved
[ "$(help_line_text exe_unreadable)" = 1 ] || fail "nothing said after the save beside an unreadable MAIN.EXE"
help_line_starts exe_unreadable saved ||
    fail "the help line after the save beside an unreadable MAIN.EXE says more than \"Saved _SAVE001.DAT\""
! help_line_starts saved exe_unreadable || fail "no note about the unrelated MAIN.BAK"
changed=$(cmp -l "$work/MAIN.EXE" "$work/exe.orig" | wc -l || true)
[ "$changed" -eq 4 ] || fail "invincibility alone changed $changed bytes of MAIN.EXE, not its site's 4"
click_and_wait 195 330 "the health panel"
click_and_wait 230 205 "the invincibility box"
save_with_yes
cmp -s "$work/MAIN.EXE" "$work/exe.orig" || fail "MAIN.EXE is not the executable from before the first save"
cmp -s "$work/MAIN.BAK" "$work/bak.orig" || fail "the unrelated MAIN.BAK was changed"
stop_program
echo "player_files: ok"
