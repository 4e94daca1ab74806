# Shared by the end-to-end scripts: a temporary game folder holding a copy of
# the program, our own Xvfb display, and the program's window driven with
# xdotool. Source it after setting `name` (used in failure messages); then
# `binary` and `source_dir` hold the script's two arguments.
# Set TEVRIN_SHOTS=DIR to keep every screenshot taken with `shot` there.

binary=$1
source_dir=$2
work=$(mktemp -d)
xvfb_pid=
app_pid=
window=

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
    read -r -t 20 display <&3 || fail "Xvfb did not start"
    export DISPLAY=":$display"
    # Under the sanitizers: the system's desktop-bus library keeps one buffer to the end.
    printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Starts the program with the given arguments and waits for its window and menu.
# A script may set `runner` to a command prefix (run as another user).
runner=()
start_program() {
    "${runner[@]}" "$work/tevrin" "$@" 2>>"$work/stderr.txt" &
    app_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tevrin' | head -n 1) ||
        fail "no window appeared: $(cat "$work/stderr.txt")"
    sleep 1 # the welcome screen's pause before its menu
}

# Waits for the program to end and expects status 0.
expect_exit_success() {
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

# Clicks at window pixels x y, then lets the program react for the given seconds.
click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
    sleep "${3:-0.4}"
}

# Presses at the first point, moves with the button down to the second, releases.
drag() { # x1 y1 x2 y2
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 \
        mousemove --window "$window" "$3" "$4" sleep 0.4 mouseup 1
    sleep 0.3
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
