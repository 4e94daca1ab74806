#!/usr/bin/env bash
# ScummVM saves with tevrin-cli.exe under Wine, against the Linux build: a
# gzip save and a raw one in a folder whose name no ANSI code page holds are
# exported to the same JSON as the Linux build exports; an export imported
# back changes nothing; an edited document (money, map cell, name) imported
# by both builds writes the same bytes after decompression, keeps the packing,
# makes <file>.bak of the original, and changes only the edited fields' bytes.
# Usage: scummvm_cli.sh TEVRIN_CLI_EXE LINUX_TEVRIN SCUMMVM_MAKER   (WINEPREFIX set up)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "scummvm_cli: $*" >&2
    exit 1
}
export LC_ALL=C.UTF-8 # Wine hands the program its command line read as UTF-8
cli=$(realpath "$1") linux=$(realpath "$2") maker=$(realpath "$3")
folder="Сохранения Ω"
mkdir -p "$work/windows/$folder" "$work/linux/$folder"
cp "$cli" "$work/windows/"
cd "$work"
"$maker" "$work/original.003" 21 gzip 4 "Wine party" 160x100
"$maker" "$work/original.004" 17 raw 4 "Raw party" none
for slot in 003 004; do
    cp original.$slot "windows/$folder/lol-cd.$slot"
    cp original.$slot "linux/$folder/lol-cd.$slot"
done
unpacked() { # file: the bytes after decompression
    if [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 1f8b ]; then gunzip -c <"$1"; else cat "$1"; fi
}

# Wine starts slowly on a busy machine; each timeout is only a hang limit.
for slot in 003 004; do
    (cd windows && timeout 300 wine tevrin-cli.exe export "$folder/lol-cd.$slot") | tr -d '\r' >"windows-$slot.json" ||
        fail "tevrin-cli.exe export lol-cd.$slot failed"
    (cd linux && "$linux" export "$folder/lol-cd.$slot") >"linux-$slot.json"
    cmp -s "windows-$slot.json" "linux-$slot.json" || fail "the two builds export lol-cd.$slot differently"
    grep -q '"saveFormat": "ScummVM"' "windows-$slot.json" || fail "lol-cd.$slot is not exported as ScummVM's"

    out=$(cd windows && timeout 300 wine tevrin-cli.exe import "../windows-$slot.json" "$folder/lol-cd.$slot" | tr -d '\r')
    [ "$out" = "Nothing to change." ] || fail "importing the export of lol-cd.$slot printed: $out"
    cmp -s "windows/$folder/lol-cd.$slot" "original.$slot" || fail "importing the export changed lol-cd.$slot"
    [ ! -e "windows/$folder/lol-cd.$slot.bak" ] || fail "a backup was made for no change"
done

# Money 999, the party moved (the map cell's two bytes), the first hero renamed.
printf '{"money": 999, "position": {"x": 5, "y": 2}, "party": [{"name": "Wineheld"}]}\n' >edits.json
for slot in 003 004; do
    (cd windows && timeout 300 wine tevrin-cli.exe import ../edits.json "$folder/lol-cd.$slot") >/dev/null ||
        fail "tevrin-cli.exe import into lol-cd.$slot failed"
    (cd linux && "$linux" import ../edits.json "$folder/lol-cd.$slot") >/dev/null
    for side in windows linux; do
        cmp -s "$side/$folder/lol-cd.$slot.bak" "original.$slot" || fail "$side: the backup of lol-cd.$slot"
    done
    [ "$(head -c 2 "windows/$folder/lol-cd.$slot" | od -An -tx1 | tr -d ' ')" = "$(head -c 2 "original.$slot" |
        od -An -tx1 | tr -d ' ')" ] || fail "lol-cd.$slot changed its packing"
    unpacked "windows/$folder/lol-cd.$slot" >"windows-$slot.raw"
    unpacked "linux/$folder/lol-cd.$slot" >"linux-$slot.raw"
    unpacked "original.$slot" >"original-$slot.raw"
    cmp -s "windows-$slot.raw" "linux-$slot.raw" || fail "the two builds wrote lol-cd.$slot differently"
    # Only the edited fields: the name's 11 bytes, the cell with the fine position
    # after it (2 + 4 bytes), the money (2 bytes, now 999); their offsets from the export.
    read -r money allowed < <(/usr/bin/python3 -c '
import json, sys
doc = json.load(open(sys.argv[1]))
name, cell, money = doc["party"][0]["name"]["offset"], doc["position"]["y"]["offset"], doc["money"]["offset"]
print(money, *range(name, name + 11), *range(cell, cell + 6), money, money + 1)' "windows-$slot.json")
    [ "$(od -An -tu1 -j "$money" -N 2 "windows-$slot.raw" | tr -s ' ')" = " 3 231" ] || fail "lol-cd.$slot: money"
    changed=$({ cmp -l "original-$slot.raw" "windows-$slot.raw" || true; } | awk '{ print $1 - 1 }')
    for offset in $changed; do
        [[ " $allowed " == *" $offset "* ]] || fail "lol-cd.$slot: byte $offset changed outside the edited fields"
    done
done
echo "scummvm_cli: ok"
