#!/usr/bin/python3
"""Writes resources/NEWSAVDI.DAT (Disk) and resources/NEWSAVCD.DAT (CD).

Both hold the content described in new_game.py, each at its edition's
offsets: the CD layout moves the party fields 11 bytes and the item list
17 bytes further into the file. Bytes not described are zero. The output
is the same on every run.
"""

import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import new_game as game  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]

EDITIONS = {
    # name: (file, length, party shift, list shift, markers as (offset, bytes))
    "disk": ("NEWSAVDI.DAT", 82542, 0, 0, [(60, b".13")]),
    "cd": ("NEWSAVCD.DAT", 82559, 11, 17, [(60, b"CD04"), (65, b"V CD1.02 D")]),
}

SLOT0 = 65              # first party slot; the others follow every 130 bytes
ODL_FIRST = 1169        # entry 1 of the item list
ODL_ENTRIES = 398
ODL_ENTRY_SIZE = 16
FREE_ENTRY = bytes.fromhex("0000000080")

# Character block fields, relative to the slot's start.
STATUS, NAME, BODY_TYPE, CHARACTER, VOICE = 0, 2, 13, 14, 18
PROTECTION, HP, MP, TRAINING, EQUIPMENT = 55, 57, 61, 70, 80
SKILLS, EXPERIENCE = 102, 108
EQUIPMENT_ORDER = ("sword", "shield", "sword2", "shield2", "helmet", "armor",
                   "necklace", "bracer", "sandals", "right_ring", "left_ring")

# Party fields.
LOC_X, LOC_Y, CUR_SPELL, DIRECTION, SELECTED, MAP = 585, 586, 594, 600, 604, 606
BACKPACK, BACKPACK_FIRST, SPECIAL_ITEMS, MONEY, SPELLS = 607, 703, 740, 1113, 1131


def odl_entries():
    """The 398 entries of 16 bytes, in list order."""
    entries = [bytes([0, code & 0xFF, code >> 8, count, 0]) + bytes(11)
               for code, count in game.CARRIED]
    for map_number in sorted(game.GROUND):
        for place, (code, count) in enumerate(game.GROUND[map_number]):
            # Where on the 32 x 32 map it lies, and in which corner of the cell.
            block = (map_number * 97 + place * 131 + 40) % 1024
            extra = struct.pack("<HB", block, place % 4) + bytes(8)
            entries.append(bytes([map_number, code & 0xFF, code >> 8, count, 0]) + extra)
        if map_number in game.FREED_AFTER:
            entries.append(FREE_ENTRY + bytes(11))
    if len(entries) > ODL_ENTRIES:
        sys.exit("make_templates: more items than the list holds")
    entries += [FREE_ENTRY + bytes(11)] * (ODL_ENTRIES - len(entries))
    return entries


def build(length, party_shift, odl_shift, markers):
    data = bytearray(length)

    def put(offset, raw):
        offset += party_shift
        data[offset:offset + len(raw)] = raw

    def word(offset, value):
        put(offset, struct.pack("<H", value))

    if len(game.DESCRIPTION) > 40:
        sys.exit("make_templates: description longer than 40 bytes")
    data[0:len(game.DESCRIPTION)] = game.DESCRIPTION
    for offset, raw in markers:
        data[offset:offset + len(raw)] = raw

    hero = game.CHARACTER
    name = hero["name"].encode("cp1252")
    if len(name) > 10:
        sys.exit("make_templates: name longer than 10 characters")
    word(SLOT0 + STATUS, hero["status"])
    put(SLOT0 + NAME, name + bytes(11 - len(name)))
    put(SLOT0 + BODY_TYPE, bytes([hero["body_type"]]))
    put(SLOT0 + CHARACTER, bytes([256 - hero["character"], 0xFF]))
    put(SLOT0 + VOICE, bytes([hero["voice"]]))
    word(SLOT0 + PROTECTION, hero["protection"])
    put(SLOT0 + HP, struct.pack("<HH", *hero["hp"]))
    put(SLOT0 + MP, struct.pack("<HH", *hero["mp"]))
    put(SLOT0 + TRAINING, struct.pack("<5H", *hero["training"]))
    for slot, carried in hero["equipment"].items():
        word(SLOT0 + EQUIPMENT + 2 * EQUIPMENT_ORDER.index(slot), carried + 1)
    put(SLOT0 + SKILLS, bytes(hero["skills"]))
    put(SLOT0 + EXPERIENCE, struct.pack("<3I", *hero["experience"]))

    put(LOC_X, bytes([game.LOCATION["x"], game.LOCATION["y"]]))
    put(CUR_SPELL, bytes([game.CURRENT_SPELL]))
    put(DIRECTION, bytes([game.LOCATION["direction"]]))
    put(SELECTED, bytes([game.SELECTED_CHARACTER]))
    put(MAP, bytes([game.LOCATION["map"]]))
    for place, carried in enumerate(game.BACKPACK):
        word(BACKPACK + 2 * place, carried + 1)
    put(BACKPACK_FIRST, bytes([game.BACKPACK_FIRST]))
    put(SPECIAL_ITEMS, bytes([game.SPECIAL_ITEMS]))
    word(MONEY, game.MONEY)
    put(SPELLS, bytes(game.SPELLS))

    start = ODL_FIRST + odl_shift
    data[start:start + ODL_ENTRIES * ODL_ENTRY_SIZE] = b"".join(odl_entries())
    if len(data) != length:
        sys.exit("make_templates: layout overran the file")
    return bytes(data)


def main():
    for file_name, length, party_shift, odl_shift, markers in EDITIONS.values():
        path = ROOT / "resources" / file_name
        path.write_bytes(build(length, party_shift, odl_shift, markers))
        print(f"wrote {path} ({length} bytes)")


if __name__ == "__main__":
    main()
