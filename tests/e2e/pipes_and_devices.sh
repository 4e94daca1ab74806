#!/usr/bin/env bash
# The player's files when they are not regular files: a dump of /dev/zero (at
# once, through a link, and with the dump and export sub-commands), of a pipe
# and of a huge sparse save ends at once with the reason; a game folder whose
# MAIN.BAK and one save are pipes, or whose MAIN.EXE is one, starts at once and
# its chooser lists only the regular save. Each run ends, or shows its first
# frame, within a second of what the same program takes on a plain game folder
# (twice that on a loaded machine), and grows to at most 100 MB (under
# AddressSanitizer, on top of what it needs on the plain folder).
# Usage: pipes_and_devices.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=pipes_and_devices
source "$(dirname "$0")/lib/session.bash"

limit_seconds=1
limit_kb=$((100 * 1024))

mkfifo "$work/pipe"
ln -s /dev/zero "$work/zero_link"
truncate -s 2G "$work/_SAVE003.DAT" # sparse: takes no room on the disk

# An executable with the three cheat sites, so that MAIN.BAK is looked at.
{
    head -c 100 /dev/zero | tr '\0' 'A'
    printf '\x5E\xFC\x26\x89\x7F\x39\x26\x83'
    head -c 60 /dev/zero | tr '\0' 'A'
    printf '\x5E\xFC\x26\x89\x7F\x3D\xEB\x12'
    head -c 60 /dev/zero | tr '\0' 'A'
    printf '\x5E\xFC\x26\x01\x47\x3D\x26\x83'
} >"$work/MAIN.EXE"
put_save 001 NEWSAVDI "The one regular save"
mkdir "$work/plain" "$work/bak_pipe" "$work/exe_pipe"
cp "$work/_SAVE001.DAT" "$work/MAIN.EXE" "$work/plain/"
cp "$work/_SAVE001.DAT" "$work/MAIN.EXE" "$work/bak_pipe/"
mkfifo "$work/bak_pipe/MAIN.BAK" "$work/bak_pipe/_SAVE002.DAT"
cp "$work/_SAVE001.DAT" "$work/exe_pipe/"
mkfifo "$work/exe_pipe/MAIN.EXE"

# Runs the program bounded in time (to its first frame when it opens a
# window); sets $status, $seconds, $peak_kb and $err (its error output).
run_bounded() { # bound_seconds arguments...
    local bound=$1
    shift
    status=0
    TEVRIN_EXIT_AFTER_FIRST_FRAME=1 /usr/bin/time -f '%e %M' -o "$work/usage" timeout "$bound" "$work/tevrin" "$@" \
        >"$work/out.txt" 2>"$work/err.txt" || status=$?
    read -r seconds peak_kb < <(tail -n 1 "$work/usage")
    err=$(cat "$work/err.txt")
}

within_bounds() { # what
    [ "$status" -ne 124 ] || fail "$1: still running after $time_bound s"
    awk -v s="$seconds" -v b="$time_bound" 'BEGIN { exit !(s <= b) }' || fail "$1: took $seconds s"
    [ "$peak_kb" -le "$memory_bound_kb" ] || fail "$1: grew to $peak_kb kB"
    echo "$1: status $status, $seconds s, peak $peak_kb kB"
}

start_display
# A pipe read without care blocks for ever, so any bound shows it; the bound is
# taken from a plain game folder so that a loaded machine does not fail the run.
run_bounded "$wait_limit" "$work/plain"
[ "$status" -eq 0 ] || fail "a plain game folder: exit status $status ($err)"
time_bound=$(awk -v s="$seconds" -v l="$limit_seconds" 'BEGIN { print 2 * s + l }')
memory_bound_kb=$limit_kb
grep -q __asan_init "$work/tevrin" && memory_bound_kb=$((peak_kb + limit_kb))
echo "a plain game folder takes $seconds s and $peak_kb kB; the time bound is $time_bound s"

# arguments | message expected on the error output
while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086 # the arguments are words of the table
    run_bounded "$time_bound" $arguments
    within_bounds "tevrin $arguments"
    [ "$status" -eq 2 ] || fail "tevrin $arguments: exit status $status, expected 2 ($err)"
    grep -qF "$message" <<<"$err" || fail "tevrin $arguments: '$err' does not say '$message'"
    [ ! -s "$work/out.txt" ] || fail "tevrin $arguments: printed something on its output"
done <<TABLE
--dump /dev/zero|cannot dump /dev/zero: it is not a regular file
--dump $work/zero_link|cannot dump $work/zero_link: it is not a regular file
--dump $work/pipe|cannot dump $work/pipe: it is not a regular file
--dump $work/_SAVE003.DAT|cannot dump $work/_SAVE003.DAT: the file is too large
dump /dev/zero|it is not a regular file
export /dev/zero|it is not a regular file
TABLE

# The number of colours in the middle of a chooser row (1: the bare panel face).
row_colours() { # shot row
    convert "$work/$1.png" -crop "400x18+120+$((142 + 34 * ($2 - 1)))" +repage -format %k info:
}

for folder in bak_pipe exe_pipe; do
    run_bounded "$time_bound" "$work/$folder"
    within_bounds "tevrin $folder (to the first frame)"
    [ "$status" -eq 0 ] || fail "$folder: exit status $status ($err)"

    # In the window: row 1 holds the regular save, row 2 nothing (the pipe is
    # not listed), and the save opens on the board.
    start_program "$work/$folder"
    shot "$folder"
    [ "$(row_colours "$folder" 1)" -gt 1 ] || fail "$folder: row 1 is empty"
    [ "$(row_colours "$folder" 2)" -eq 1 ] || fail "$folder: row 2 lists something"
    click 320 158
    wait_not_pixel 55 300 166,89,77 "the board"
    wait_settled
    expect_running
    stop_program
done
[ -p "$work/bak_pipe/MAIN.BAK" ] && [ -p "$work/bak_pipe/_SAVE002.DAT" ] && [ -p "$work/exe_pipe/MAIN.EXE" ] ||
    fail "a pipe was replaced"
echo "pipes_and_devices: ok"
