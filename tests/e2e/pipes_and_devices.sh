#!/usr/bin/env bash
# The player's files when they are not regular files: a dump of /dev/zero (at
# once, through a link, and with the dump and export sub-commands), of a pipe
# and of a huge sparse save ends with the reason; a game folder whose MAIN.BAK
# and one save are pipes, or whose MAIN.EXE is one, starts and its chooser lists
# only the regular save; no pipe is ever read. Each run grows to at most 100 MB
# (under AddressSanitizer, on top of what it needs on the plain folder).
#
# Nothing here depends on the machine's speed. A pipe opened or read without
# care blocks for ever, and reading /dev/zero never ends: each run has a fixed
# hang limit far above what the slowest build takes on a loaded machine. A pipe
# held open by this script with bytes in it never blocks its reader, so a read
# there is seen as bytes missing afterwards.
# Usage: pipes_and_devices.sh TEVRIN SOURCE_DIR
set -euo pipefail
name=pipes_and_devices
source "$(dirname "$0")/lib/session.bash"

# A run of the sanitizer build takes about a second on an idle machine and six at
# a load of 7 on 2 cores; a hang never ends. The limit only decides how long a
# hang takes to be reported.
hang_limit=300
limit_kb=$((100 * 1024))

mkfifo "$work/pipe" "$work/held_pipe"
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

# Holds the pipe open for reading and writing (which never blocks) with bytes
# in it; unread_pipe later checks that they are all still there.
held=()
hold_pipe() { # pipe
    local fd
    exec {fd}<>"$1"
    printf 'unread' >&"$fd"
    held+=("$fd:$1")
}
unread_pipe() { # fd:pipe
    local fd=${1%%:*} bytes
    bytes=$(dd bs=6 count=1 iflag=nonblock status=none <&"$fd" || true)
    [ "$bytes" = unread ] || fail "${1#*:} was read (left: '$bytes')"
}

# Runs the program to its end (to its first frame when it opens a window);
# sets $status, $seconds, $peak_kb and $err (its error output).
run_bounded() { # arguments...
    status=0
    TEVRIN_EXIT_AFTER_FIRST_FRAME=1 /usr/bin/time -f '%e %M' -o "$work/usage" timeout "$hang_limit" "$work/tevrin" "$@" \
        >"$work/out.txt" 2>"$work/err.txt" || status=$?
    read -r seconds peak_kb < <(tail -n 1 "$work/usage")
    err=$(cat "$work/err.txt")
}

within_bounds() { # what
    [ "$status" -ne 124 ] || fail "$1: still running after $hang_limit s"
    [ "$peak_kb" -le "$memory_bound_kb" ] || fail "$1: grew to $peak_kb kB"
    echo "$1: status $status, $seconds s, peak $peak_kb kB"
}

start_display
hold_pipe "$work/held_pipe"
run_bounded "$work/plain"
[ "$status" -eq 0 ] || fail "a plain game folder: exit status $status ($err)"
memory_bound_kb=$limit_kb
grep -q __asan_init "$work/tevrin" && memory_bound_kb=$((peak_kb + limit_kb))
echo "a plain game folder takes $seconds s and $peak_kb kB"

# arguments | message expected on the error output
while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086 # the arguments are words of the table
    run_bounded $arguments
    within_bounds "tevrin $arguments"
    [ "$status" -eq 2 ] || fail "tevrin $arguments: exit status $status, expected 2 ($err)"
    grep -qF "$message" <<<"$err" || fail "tevrin $arguments: '$err' does not say '$message'"
    [ ! -s "$work/out.txt" ] || fail "tevrin $arguments: printed something on its output"
done <<TABLE
--dump /dev/zero|cannot dump /dev/zero: it is not a regular file
--dump $work/zero_link|cannot dump $work/zero_link: it is not a regular file
--dump $work/pipe|cannot dump $work/pipe: it is not a regular file
--dump $work/held_pipe|cannot dump $work/held_pipe: it is not a regular file
--dump $work/_SAVE003.DAT|cannot dump $work/_SAVE003.DAT: the file is too large
dump /dev/zero|it is not a regular file
export /dev/zero|it is not a regular file
TABLE

# The number of colours in the middle of a chooser row (1: the bare panel face).
row_colours() { # shot row
    convert "$work/$1.png" -crop "400x18+120+$((142 + 34 * ($2 - 1)))" +repage -format %k info:
}

for folder in bak_pipe exe_pipe; do
    # With no writer: opening one of its pipes to read without care blocks.
    run_bounded "$work/$folder"
    within_bounds "tevrin $folder (to the first frame)"
    [ "$status" -eq 0 ] || fail "$folder: exit status $status ($err)"

    # In the window, with its pipes held: row 1 holds the regular save, row 2
    # nothing (the pipe is not listed), and the save opens on the board.
    for pipe in "$work/$folder"/*; do [ -p "$pipe" ] && hold_pipe "$pipe"; done
    start_program "$work/$folder"
    shot "$folder"
    [ "$(row_colours "$folder" 1)" -gt 1 ] || fail "$folder: row 1 is empty"
    [ "$(row_colours "$folder" 2)" -eq 1 ] || fail "$folder: row 2 lists something"
    click 320 158
    wait_board
    expect_running
    stop_program
done
for pipe in "${held[@]}"; do unread_pipe "$pipe"; done
[ -p "$work/bak_pipe/MAIN.BAK" ] && [ -p "$work/bak_pipe/_SAVE002.DAT" ] && [ -p "$work/exe_pipe/MAIN.EXE" ] ||
    fail "a pipe was replaced"
echo "pipes_and_devices: ok"
