#!/usr/bin/python3
"""Decodes both templates on their own and compares them with new_game.py.

The offsets here are written out as absolute Disk offsets of the save
layout (not taken from make_templates.py), so a slip in either file shows.
Prints a short summary of each template; exits non-zero on a mismatch.
"""

import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import new_game as game  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
EQUIPMENT = {"sword": 145, "shield": 147, "sword2": 149, "shield2": 151, "helmet": 153,
             "armor": 155, "necklace": 157, "bracer": 159, "sandals": 161,
             "right_ring": 163, "left_ring": 165}
problems = []


def expect(what, got, wanted):
    if got != wanted:
        problems.append(f"{what}: found {got!r}, wanted {wanted!r}")


def check(file_name, length, edition):
    data = (RESOURCES / file_name).read_bytes()
    expect(f"{file_name} length", len(data), length)
    is_disk = data[60:63] == b".13"
    is_cd = data[60:64] == b"CD04" and data[65:75] == b"V CD1.02 D"
    expect(f"{file_name} edition", "disk" if is_disk else "cd" if is_cd else "unknown", edition)
    shift, odl_shift = (0, 0) if edition == "disk" else (11, 17)

    def byte(offset):
        return data[offset + shift]

    def word(offset):
        return struct.unpack_from("<H", data, offset + shift)[0]

    def odl(ref):
        start = 1169 + odl_shift + 16 * (ref - 1)
        return data[start:start + 5]

    expect("description", data[:40].split(b"\0")[0], b"New game")
    hero = game.CHARACTER
    for slot in range(3):
        base = 130 * slot
        status = word(65 + base)
        expect(f"slot {slot} status", status, hero["status"] if slot == 0 else 0)
    expect("name", data[67 + shift:78 + shift].split(b"\0")[0].decode("cp1252"), hero["name"])
    expect("body type", byte(78), hero["body_type"])
    character = byte(79)
    expect("character", 256 - character if character > 128 else character, hero["character"])
    expect("byte above the character", byte(80), 0xFF)
    expect("voice", byte(83), hero["voice"])
    expect("health", (word(122), word(124)), hero["hp"])
    expect("magic", (word(126), word(128)), hero["mp"])
    expect("skills", (byte(167), byte(168), byte(169)), hero["skills"])
    for slot, offset in EQUIPMENT.items():
        ref = word(offset)
        if slot in hero["equipment"]:
            code, _ = game.CARRIED[hero["equipment"][slot]]
            expect(f"{slot} item", struct.unpack_from("<H", odl(ref), 1)[0], code)
            expect(f"{slot} entry place", odl(ref)[4], 0)
        else:
            expect(f"{slot} reference", ref, 0)
    expect("position", (byte(606), byte(585), byte(586), byte(600)),
           (game.LOCATION["map"], game.LOCATION["x"], game.LOCATION["y"],
            game.LOCATION["direction"]))
    expect("selected", byte(604), game.SELECTED_CHARACTER)
    expect("spells", tuple(data[1131 + shift:1138 + shift]), game.SPELLS)
    expect("current spell", byte(594), game.CURRENT_SPELL)
    expect("special items", byte(740), game.SPECIAL_ITEMS)
    expect("money", word(1113), game.MONEY)
    backpack = [word(607 + 2 * i) for i in range(48)]
    codes = [struct.unpack_from("<H", odl(ref), 1)[0] for ref in backpack if ref]
    expect("backpack", codes, [game.CARRIED[i][0] for i in game.BACKPACK])
    expect("backpack first", byte(703), game.BACKPACK_FIRST)

    entries = [odl(ref) for ref in range(1, 399)]
    free = sum(entry == b"\0\0\0\0\x80" for entry in entries)
    occupied = [entry for entry in entries if entry != b"\0\0\0\0\x80"]
    for entry in occupied:
        code = entry[1] + 256 * entry[2]
        if not 1 <= code <= 282 or code in (6, 15, 265) or entry[0] > 29:
            problems.append(f"{file_name}: unlikely entry {entry.hex(' ')}")
    maps = sorted({entry[0] for entry in occupied if entry[0]})
    expect("maps with items", maps, list(range(1, 30)))
    print(f"{file_name}: {edition}, {len(data)} bytes, {hero['name']} on map "
          f"{byte(606)}, {len(occupied)} items in the list, {free} free entries")
    return data


def main():
    disk = check("NEWSAVDI.DAT", 82542, "disk")
    cd = check("NEWSAVCD.DAT", 82559, "cd")
    # Apart from the markers and the shifts the two files hold the same bytes.
    expect("shared header", cd[:60], disk[:60])
    expect("party area", cd[76:1149 + 11], disk[65:1149])
    expect("list and the rest", cd[1186:], disk[1169:])
    if problems:
        sys.exit("\n".join(problems))
    print("both templates hold what new_game.py describes")


if __name__ == "__main__":
    main()
