#!/usr/bin/python3
"""Waits until an X window shows what an end-to-end script expects, polling its
pixels every 20 ms (one process for the whole wait, no screenshot files).

  window_wait.py WINDOW LIMIT colour X Y           prints the pixel's colour as R,G,B, at once
  window_wait.py WINDOW LIMIT pixel X Y R,G,B      the pixel has this colour
  window_wait.py WINDOW LIMIT not-pixel X Y R,G,B  the pixel has another colour
  window_wait.py WINDOW LIMIT save FILE            keeps the window's picture in FILE, at once
  window_wait.py WINDOW LIMIT changed FILE         the picture differs from FILE ...
  window_wait.py WINDOW LIMIT steady FILE          ... and then stays the same for 150 ms
  window_wait.py WINDOW LIMIT settled              the picture stays the same for 150 ms

LIMIT is in seconds. Exit status 0 when the condition came, 1 when the limit
passed first (the last colour seen is printed), 2 for unusable arguments.
"""
import ctypes
import sys
import time

ZPIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
POLL_SECONDS = 0.02
# How long a picture stays the same to count as drawn. On a loaded machine two
# presents of one screen may lie further apart, so a script never takes a settled
# picture for a finished screen after a timed pause: it first waits for a pixel
# only the finished screen shows (session.bash: wait_board, start_program).
STEADY_SECONDS = 0.15
# A settled picture is not taken before this: the program's own pauses (the
# 600 ms open pause) hold a still picture that is not yet the next screen.
SETTLE_MIN_SECONDS = 0.7


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
# A window being unmapped cannot be read: the error is noted, not fatal.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
x11.XSetErrorHandler(ERROR_HANDLER)


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("pad", ctypes.c_char * 256)]


def grab(display, window, x, y, width, height):
    """The rectangle's pixels as bytes B, G, R, unused per pixel; None when unreadable."""
    image = x11.XGetImage(display, window, x, y, width, height, ALL_PLANES, ZPIXMAP)
    if not image:
        return None
    try:
        if image.contents.bits_per_pixel != 32:
            sys.exit("window_wait: only 32-bit displays are read")
        rows = [ctypes.string_at(image.contents.data + row * image.contents.bytes_per_line, width * 4)
                for row in range(height)]
        return b"".join(rows)
    finally:
        x11.XFree(image.contents.data)
        x11.XFree(image)


def window_size(display, window):
    attributes = WindowAttributes()
    x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    return attributes.width, attributes.height


def colour(pixel):
    return "%d,%d,%d" % (pixel[2], pixel[1], pixel[0])


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    window, limit, mode, args = int(argv[0], 0), float(argv[1]), argv[2], argv[3:]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("window_wait: cannot open the display")
    deadline = time.monotonic() + limit
    seen = "nothing"

    def whole():
        width, height = window_size(display, window)
        return grab(display, window, 0, 0, width, height) if width > 0 and height > 0 else None

    if mode == "save" and len(args) == 1:
        picture = whole()
        if picture is None:
            return 1
        with open(args[0], "wb") as out:
            out.write(picture)
        return 0
    if mode == "colour" and len(args) == 2:
        pixel = grab(display, window, int(args[0]), int(args[1]), 1, 1)
        if pixel is None:
            return 1
        print(colour(pixel))
        return 0
    if mode in ("pixel", "not-pixel") and len(args) == 3:
        x, y, wanted = int(args[0]), int(args[1]), args[2]
        while True:
            pixel = grab(display, window, x, y, 1, 1)
            if pixel is not None:
                seen = colour(pixel)
                if (seen == wanted) == (mode == "pixel"):
                    return 0
            if time.monotonic() > deadline:
                print("window_wait: pixel (%d,%d) is %s" % (x, y, seen), file=sys.stderr)
                return 1
            time.sleep(POLL_SECONDS)
    if mode in ("changed", "steady", "settled") and len(args) == (0 if mode == "settled" else 1):
        before = None
        if args:
            with open(args[0], "rb") as saved:
                before = saved.read()
        started = time.monotonic()
        last, last_change = None, started
        while True:
            now_picture = whole()
            now = time.monotonic()
            if now_picture is not None and now_picture != before:
                if mode == "changed":
                    return 0
                if now_picture != last:
                    last, last_change = now_picture, now
                elif now - last_change >= STEADY_SECONDS and (mode != "settled" or now - started >= SETTLE_MIN_SECONDS):
                    return 0
            if now > deadline:
                print("window_wait: the picture %s" % ("did not change" if last is None else "kept changing"),
                      file=sys.stderr)
                return 1
            time.sleep(POLL_SECONDS)
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
