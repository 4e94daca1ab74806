#!/usr/bin/env bash
# The real program in a real window under Xvfb: the window appears with its
# caption, centred, shows the welcome picture, and a close through the window's
# own control ends the program with status 0. With --scale 2 the window is
# twice as large and pointer positions map back to the 640 x 400 grid.
# Usage: window_smoke.sh TEVRIN_BINARY SOURCE_DIR
set -euo pipefail
name=window_smoke
source "$(dirname "$0")/lib/session.bash"

cp "$source_dir/resources/NEWSAVDI.DAT" "$work/_SAVE000.DAT"
start_display 1600x1000

caption="Tevrin - The Ultimate Lands Of Lore 1 Trainer ($("$work/tevrin" --version | cut -d' ' -f2))"
start() { # arguments of the program
    start_program "$@"
    [ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "caption is '$(xdotool getwindowname "$window")'"
}

expect_geometry() { # width height left top
    local geometry
    geometry=$(xwininfo -id "$window")
    grep -q "Width: $1\$" <<<"$geometry" || fail "window width: $geometry"
    grep -q "Height: $2\$" <<<"$geometry" || fail "window height: $geometry"
    grep -q "Absolute upper-left X:  $3\$" <<<"$geometry" || fail "not centred: $geometry"
    grep -q "Absolute upper-left Y:  $4\$" <<<"$geometry" || fail "not centred: $geometry"
}

# Counts the pixels of one colour in a rectangle of the screen (w h x y r g b).
count_colour() {
    import -window root "$work/count.png"
    convert "$work/count.png" -crop "$1x$2+$3+$4" +repage -fill black +opaque "rgb($5,$6,$7)" \
        -fill white -opaque "rgb($5,$6,$7)" -format '%[fx:round(mean*w*h)]' info:
}

# Close it with its own control: the window manager's WM_DELETE_WINDOW message.
close_and_expect_success() {
    /usr/bin/python3 - "$window" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32)  # 33: ClientMessage
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
# Wait until the server has handled it: requests still unread when a
# client hangs up can be dropped.
x.XSync(display, 0)
x.XCloseDisplay(display)
PY
    expect_exit_success
}

# 1. The plain window (scale 1 asked for), centred on the 1600 x 1000 screen.
start --scale 1
expect_geometry 640 400 480 300
shot welcome
mean=$(convert "$work/welcome.png" -colorspace gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || fail "the window is black (mean $mean)"
close_and_expect_success

# 2. Twice as large: hovering "Load existing game" (window pixels (300, 340))
#    at screen position 2 x that highlights it in RGB(81,199,255).
start --scale 2
expect_geometry 1280 800 160 100
menu_row="1280 36 160 $((100 + 2 * 322))" # the entry's text row, scaled
before=$(count_colour $menu_row 81 199 255)
[ "$before" -eq 0 ] || fail "the entry is highlighted before the hover ($before pixels)"
xdotool mousemove $((160 + 2 * 300)) $((100 + 2 * 340))
highlighted() { [ "$(count_colour $menu_row 81 199 255)" -gt 20 ]; }
wait_until "hover at scale 2 to highlight the entry" highlighted
close_and_expect_success
echo "window_smoke: ok"
