"""Writes every interface picture of the program into resources/.

Run with Debian's Python and PIL:  /usr/bin/python3 tools/art/generate.py [--check]
The output is the same, byte for byte, on every run; --check writes nothing and exits 1 when a
committed picture is not what the generator draws.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board  # noqa: E402
import compare  # noqa: E402
import front  # noqa: E402
import inventory  # noqa: E402
import panels  # noqa: E402
import picker  # noqa: E402
import portraits  # noqa: E402
import widgets  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def pictures():
    """Resource name -> picture."""
    out = {
        "WELC": front.welcome(),
        "BOARD": board.board(),
        "TEVRIN": front.tevrin_logo(),
        "SAVU": widgets.scroll_arrow(up=True),
        "SAVD": widgets.scroll_arrow(up=False),
        "CHR_BOARD": board.chr_board(),
    }
    for n in range(1, 10):
        out["CHR%d" % n] = portraits.portrait(n)
    for s in range(3):
        out["NOCHR%d" % s] = board.no_chr(s)
    out["POIS"] = portraits.poison_overlay()
    out["STON"] = portraits.web_overlay()
    for name in ("COMPASS", "ATLAS", "LANTERN"):
        out[name] = widgets.special_item(name, present=True)
        out["NO" + name] = widgets.special_item(name, present=False)
    out["SCROLL"] = board.scroll()
    out["NOSCROLL"] = board.no_scroll()
    out["PLUS"] = widgets.round_button("+")
    out["MINUS"] = widgets.round_button("-")
    out["SPELLS"] = panels.spells()
    out["MONEY"] = panels.money()
    out["CHARACTERS"] = panels.characters()
    out["CHECK0"] = widgets.check_box(on=False)
    out["CHECK1"] = widgets.check_box(on=True)
    out["SPELLLEVEL"] = widgets.spell_level()
    for n in range(1, 7):
        out["INV%d" % n] = inventory.inventory(n)
    for name in ("INVSLEEP", "INVKO", "INVPOIS", "INVSTON"):
        out[name] = widgets.status_icon(name)
    out["INVBAR"] = widgets.skill_bar()
    out["ITEMSLOT"] = widgets.item_slot()
    out["ITEMBOARD"] = picker.item_board()
    out["ITEMDOWN"] = widgets.sort_mark("down")
    out["ITEMUP"] = widgets.sort_mark("up")
    out["ITEMVOID"] = widgets.sort_mark("void")
    out["ITEMFILTER"] = widgets.filter_button(lit=True)
    for n in range(10):
        out["ITEMCAT%d" % n] = widgets.tab(n, lit=True)
    out["KESTRAL"] = front.kestral()
    out["AICO"] = front.app_icon()
    return out


def encoded(name, img):
    """File name, bytes and format of one picture as the program loads it."""
    if name == "TEVRIN":
        data = compare.encode(img.convert("RGB"), "JPEG", quality=92, subsampling=0, optimize=False)
        return name + ".jpg", data, "JPEG"
    if name == "KESTRAL":
        data = compare.encode(img.convert("RGB").quantize(colors=32, method=0, dither=0), "GIF")
        return name + ".gif", data, "GIF"
    return name + ".png", compare.encode(img, "PNG", optimize=False, compress_level=9), "PNG"


def main():
    """Writes the pictures, or with --check only compares them with the files in resources/."""
    folder = os.path.join(ROOT, "resources")
    files = []
    for name, img in pictures().items():
        file_name, data, fmt = encoded(name, img)
        files.append((os.path.join(folder, file_name), data, fmt))
    sys.exit(compare.write_or_check(files, "--check" in sys.argv[1:]))


if __name__ == "__main__":
    main()
