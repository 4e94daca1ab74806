"""Writes generated pictures, or with --check compares them with the committed files.

A committed file matches when its bytes are the same, or else when it decodes to the same pixels:
another zlib or libjpeg writes other bytes for the same picture. JPEG is lossy, so there a pixel may
differ by a few levels from what this machine's encoder gives.
"""

import io
import os

from PIL import Image, ImageChops

JPEG_TOLERANCE = 6


def encode(img, fmt, **options):
    buf = io.BytesIO()
    img.save(buf, fmt, **options)
    return buf.getvalue()


def _pixels(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def same_picture(committed, fresh, fmt):
    if committed == fresh:
        return True
    try:
        old, new = _pixels(committed), _pixels(fresh)
    except OSError:  # not a picture PIL can read
        return False
    if old.size != new.size:
        return False
    # The largest difference of any channel (getbbox would look at the alpha channel only).
    largest = max(high for _, high in ImageChops.difference(old, new).getextrema())
    return largest <= (JPEG_TOLERANCE if fmt == "JPEG" else 0)


def write_or_check(files, check):
    """files: (path, encoded bytes, format) triples. Returns the exit code: 1 when a check fails."""
    stale = []
    for path, data, fmt in files:
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            continue
        try:
            with open(path, "rb") as f:
                committed = f.read()
        except OSError:
            committed = None
        if committed is None or not same_picture(committed, data, fmt):
            stale.append(path)
    for path in stale:
        print("differs from what the generator draws:", os.path.relpath(path))
    return 1 if stale else 0
