"""Writes every interface picture of the program into resources/.

Run with Debian's Python and PIL from the repository root:  /usr/bin/python3 tools/art/generate.py
The output is the same, byte for byte, on every run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board  # noqa: E402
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


def save(name, img, folder):
    if name == "TEVRIN":
        path = os.path.join(folder, name + ".jpg")
        img.convert("RGB").save(path, "JPEG", quality=92, subsampling=0, optimize=False)
    elif name == "KESTRAL":
        path = os.path.join(folder, name + ".gif")
        img.convert("RGB").quantize(colors=32, method=0, dither=0).save(path, "GIF")
    else:
        path = os.path.join(folder, name + ".png")
        img.save(path, "PNG", optimize=False, compress_level=9)
    return path


def main():
    folder = os.path.join(ROOT, "resources")
    os.makedirs(folder, exist_ok=True)
    for name, img in pictures().items():
        save(name, img, folder)


if __name__ == "__main__":
    main()
