#!/usr/bin/env bash
# Tevrin.exe under Wine as a Windows player first meets it, in real windows under Xvfb:
# - without --scale the window takes the largest whole scale that fits the
#   screen: 1920 x 1080 -> 1280 x 800, 3840 x 2160 -> 3200 x 2000 (its size measured);
# - a folder named with Cyrillic and Greek letters is shown letter for letter in
#   the "No saves in" note: folders differing in one Cyrillic or one Greek letter
#   give different notes, the same folder twice the same note (a letter dropped
#   or replaced by a mark would make the first ones alike);
# - a command-line error with no console to print into (two saves dropped onto
#   the program) is shown in a message box, and closing it ends the program
#   with status 2.
# Usage: wine_start.sh TEVRIN_EXE SOURCE_DIR   (WINEPREFIX set up)
# TEVRIN_SHOTS=DIR keeps the screenshots.
set -euo pipefail
name=wine_start
# Wine starts and draws slowly on a busy machine, slower than the Linux build:
# each wait may take minutes, so its hang limit is longer.
export TEVRIN_E2E_LIMIT=${TEVRIN_E2E_LIMIT:-300}
source "$(dirname "$0")/../e2e/lib/session.bash"

# Wine hands the program its command line read as UTF-8.
export LC_ALL=C.UTF-8
cp "$1" "$work/Tevrin.exe"
cd "$work"

# A screen of its own for each size: Wine's processes keep the display they started on.
new_display() { # widthxheight
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid"
    start_display "$1"
}

# Starts Tevrin.exe on a folder without saves and waits for the welcome menu
# drawn at the scale expected; then checks the window's size.
open_empty_folder() { # folder scale
    mkdir -p "$1"
    (exec wine Tevrin.exe "$1") 2>>"$work/stderr.txt" &
    app_pid=$!
    window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^Tevrin - ' | head -n 1) ||
        fail "no window appeared for $1: $(cat "$work/stderr.txt")"
    wait_pixel $((186 * $2)) $((380 * $2)) 174,117,60 "the welcome menu at scale $2"
    wait_pixel $((60 * $2)) $((250 * $2)) 166,89,77 "the no-saves note at scale $2"
    local size
    size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [ "$size" = "$((640 * $2))x$((400 * $2))" ] || fail "the window on $1 is $size, not at scale $2"
}

close_program() {
    wineserver -k
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# The note's first line, "No saves in <folder> —", as raw pixels (scale 2).
note_line() { # file
    import -window "$window" -crop 1080x40+100+425 -depth 8 "rgb:$1"
}

new_display 1920x1080
n=0
for folder in "Пусто Ω" "Пуста Ω" "Пусто Σ" "Пусто Ω"; do
    n=$((n + 1))
    open_empty_folder "$folder" 2
    note_line "note$n.rgb"
    [ "$n" -eq 1 ] && shot windows_no_saves
    close_program
done
cmp -s note1.rgb note4.rgb || fail "the same folder gave two different notes"
cmp -s note1.rgb note2.rgb && fail "the notes of Пусто Ω and Пуста Ω are alike: a Cyrillic letter is lost"
cmp -s note1.rgb note3.rgb && fail "the notes of Пусто Ω and Пусто Σ are alike: a Greek letter is lost"

# A program started without a console (start, as Explorer does) and without
# streams of its own: its command-line error goes into a box.
cp "$source_dir/resources/NEWSAVDI.DAT" same.DAT
cp same.DAT other.DAT
(exec wine start /wait /unix "$work/Tevrin.exe" same.DAT other.DAT) </dev/null >box-out.txt 2>box-err.txt &
app_pid=$!
window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^Tevrin$' | head -n 1) ||
    fail "no message box appeared: $(cat box-err.txt)"
shot windows_error_box
expect_running
xdotool key --window "$window" Return 2>/dev/null # (xdotool notes that Xvfb has no focus)
wait_until "the program to end after the box" program_ended
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 2 ] || fail "the program ended with status $status after the box, not 2"
if [ -s box-out.txt ] || [ -s box-err.txt ]; then fail "the error went elsewhere too: $(cat box-out.txt box-err.txt)"; fi

new_display 3840x2160
open_empty_folder "Пусто Ω" 5
close_program
echo "wine_start: ok"
