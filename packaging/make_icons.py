#!/usr/bin/python3
"""The program's icon for the desktop's icon themes: the window icon's drawing
(tools/art/front.py) at each size, drawn four times larger and scaled down.

    /usr/bin/python3 packaging/make_icons.py          # write packaging/icons/<size>.png
    /usr/bin/python3 packaging/make_icons.py --check  # compare only, exit 1 on a difference
"""

import io
import sys
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tools" / "art"))
import front  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def png_bytes(size):
    img = front.app_icon(size * 4).resize((size, size), Image.LANCZOS)
    out = io.BytesIO()
    img.save(out, "PNG", optimize=True)
    return out.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    differing = []
    for size in SIZES:
        path = HERE / "icons" / f"{size}.png"
        data = png_bytes(size)
        if check:
            if not path.exists() or path.read_bytes() != data:
                differing.append(path.name)
        else:
            path.write_bytes(data)
    if differing:
        print("packaging icons differ from their drawing: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
