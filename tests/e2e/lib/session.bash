# Shared by the end-to-end scripts: a temporary game folder holding a copy of
# the program, our own Xvfb display, and the program's window driven with
# xdotool. Source it after setting `name` (used in failure messages); then
# `binary` and `source_dir` hold the script's two arguments.
# Set TEVRIN_SHOTS=DIR to keep every screenshot taken with `shot` there.
#
# Scripts never sleep for a fixed time: after each step they wait for what the
# step brings about -- a pixel's colour (wait_pixel, wait_not_pixel), the picture
# changing (click_and_wait, or mark + wait_changed), a file or any condition
# (wait_until), the program's end (expect_exit_success). Each wait gives up after
# $wait_limit seconds (TEVRIN_E2E_LIMIT, 120 by default) and fails the script:
# a hang limit, not a speed check. A step takes well under a second on an idle
# machine and a few seconds under the sanitizers at a load of 7 on 2 cores.

binary=$1
source_dir=$2
work=$(mktemp -d)
xvfb_pid=
app_pid=
window=
wait_limit=${TEVRIN_E2E_LIMIT:-120}
lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd) # the scripts may change folder

cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$name: $*" >&2
    exit 1
}

cp "$binary" "$work/tevrin"

# Copies a save template into the game folder as _SAVEnnn.DAT with a description.
put_save() { # slot template description
    cp "$source_dir/resources/$2.DAT" "$work/_SAVE$1.DAT"
    printf '%s\0' "$3" | dd of="$work/_SAVE$1.DAT" bs=1 conv=notrunc status=none
}

# Starts Xvfb on a display it picks itself, with a screen of the given size.
start_display() { # widthxheight
    exec 3< <(Xvfb -displayfd 1 -screen 0 "${1:-1024x768}x24" -nolisten tcp 2>/dev/null)
    xvfb_pid=$!
    local display
    read -r -t "$wait_limit" display <&3 || fail "Xvfb did not start"
    export DISPLAY=":$display"
    # Under the sanitizers: the system's desktop-bus library keeps one buffer to the end.
    printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Runs the command every 50 ms until it succeeds; fails the script with WHAT
# when $wait_limit seconds pass first.
wait_until() { # what command...
    local what=$1 deadline=$((SECONDS + wait_limit))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${wait_limit}s for $what"
        sleep 0.05
    done
}

# Waits until the window's pixel x y has the colour "r,g,b" (or any other colour).
wait_pixel() { # x y r,g,b what
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" pixel "$1" "$2" "$3" ||
        fail "waited ${wait_limit}s for ${4:-pixel ($1,$2) to be $3}"
}
wait_not_pixel() { # x y r,g,b what
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" not-pixel "$1" "$2" "$3" ||
        fail "waited ${wait_limit}s for ${4:-pixel ($1,$2) to change from $3}"
}

# The colour of the window's pixel x y now, as "r,g,b".
window_pixel() { # x y
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" colour "$1" "$2" || fail "cannot read the window"
}

# Remembers the window's picture; wait_changed then waits until it differs and
# has stayed the same for a moment (a screen drawn in several presents is done).
mark() {
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" save "$work/mark.raw" ||
        fail "cannot read the window"
}
wait_changed() { # what
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" steady "$work/mark.raw" ||
        fail "waited ${wait_limit}s for ${1:-the picture to change}"
}

# Waits until the picture has stayed the same for a moment.
wait_settled() {
    /usr/bin/python3 "$lib_dir/window_wait.py" "$window" "$wait_limit" settled ||
        fail "waited ${wait_limit}s for the picture to settle"
}

# Starts the program with the given arguments and waits for its window and menu.
# A script may set `runner` to a command prefix (run as another user).
runner=()
start_program() {
    "${runner[@]}" "$work/tevrin" "$@" 2>>"$work/stderr.txt" &
    app_pid=$!
    window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name 'Tevrin' | head -n 1) ||
        fail "no window appeared: $(cat "$work/stderr.txt")"
    local scale=1 named=${1:-}
    case "$named" in
    --scale) scale=$2 named= ;;
    --game-dir) named=$2 ;;
    esac
    # A save named alone opens on its board at once, after the black open
    # pause: no menu to wait for, but the board's SAVE button.
    case "$named" in *.DAT | *.dat)
        wait_not_pixel $((30 * scale)) $((383 * scale)) 0,0,0 "the board"
        wait_settled
        return
        ;;
    esac
    # A folder named with saves opens its chooser.
    if [ -d "$named" ] && ls "$named" | grep -qi '^_save[0-9][0-9][0-9]\.dat$'; then
        wait_pixel 55 300 166,89,77 "the chooser"
        wait_settled
        return
    fi
    # The welcome menu comes after a pause; its last entry's face, drawn last.
    wait_pixel $((186 * scale)) $((380 * scale)) 174,117,60 "the welcome menu"
}

# Waits for the board opened from the chooser: the chooser's face gone, then
# the board's SAVE button drawn, which the black open pause between them does
# not show (the pause may outlast any settle wait on a loaded machine).
wait_board() {
    wait_not_pixel 55 300 166,89,77 "the chooser to close"
    wait_not_pixel 30 383 0,0,0 "the board after the open pause"
    wait_settled
}

# On the board: "MONEY", then the purse bar dragged to its right end (a full purse).
fill_purse() {
    click_and_wait $(at MONEY) "the purse"
    drag 300 226 571 226
}

# "Load existing game" on the welcome menu, then the chooser's row 1..4, until
# the board is drawn.
open_save_row() { # row
    click 300 340
    wait_pixel 55 300 166,89,77 "the chooser"
    click 320 $((158 + 36 * ($1 - 1)))
    wait_board
}

# Answers the save question with "Yes" and waits until the save in slot NNN has
# been written over ORIGINAL (its backup made, its bytes changed).
save_with_yes() { # slot original
    click 235 245
    wait_until "the save to be written" save_written "$1" "$2"
}
save_written() { [ -f "$work/_SAVE$1.BAK" ] && ! cmp -s "$work/_SAVE$1.DAT" "$2"; }

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Waits for the program to end and expects status 0.
expect_exit_success() {
    wait_until "the program to end" program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/stderr.txt")"
}

# Ends the program as the desktop would and expects status 0.
stop_program() {
    kill -TERM "$app_pid"
    expect_exit_success
}

expect_running() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/stderr.txt")"
}

# Clicks at window pixels x y. The program reads its input in order, so the
# next step may follow at once unless it needs what the click brings about.
click() { # x y
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The centre "x y" of a place the program names, read from its source by tools/places.py:
# click $(at SAVE). A name the program does not define fails the script.
at() { # name
    /usr/bin/python3 "$source_dir/tools/places.py" "$1" || fail "no place named \"$1\""
}

# Clicks and waits until the picture has changed and settled.
click_and_wait() { # x y what
    mark
    click "$1" "$2"
    wait_changed "${3:-the click at ($1,$2) to change the picture}"
}

# Presses at the first point, moves with the button down to the second, waits
# until the picture has followed, releases.
drag() { # x1 y1 x2 y2
    mark
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 mousemove --window "$window" "$3" "$4"
    wait_changed "the drag from ($1,$2) to ($3,$4) to change the picture"
    xdotool mouseup 1
    wait_settled
}

# The window's contents as $work/NAME.png (kept in $TEVRIN_SHOTS when set).
shot() {
    import -window "$window" "$work/$1.png"
    if [ -n "${TEVRIN_SHOTS:-}" ]; then
        mkdir -p "$TEVRIN_SHOTS"
        cp "$work/$1.png" "$TEVRIN_SHOTS/$1.png"
    fi
}

# A pixel of a shot as "r,g,b".
pixel() { # shot x y
    convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Checks a save written over ORIGINAL: its backup is ORIGINAL and its length
# is unchanged. Its dump goes into $dump for `expect`.
read_written_save() { # slot original
    local save=$work/_SAVE$1.DAT
    cmp -s "$work/_SAVE$1.BAK" "$2" || fail "the backup is not the original save"
    cmp -s "$save" "$2" && fail "the save was not written"
    [ "$(stat -c %s "$save")" = "$(stat -c %s "$2")" ] || fail "the save changed its length"
    dump=$("$work/tevrin" --dump "$save" | tr -d '\r')
}

expect() { # pattern what
    grep -Eq "$1" <<<"$dump" || fail "$2: no line matches '$1'"
}
