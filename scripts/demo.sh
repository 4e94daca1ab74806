#!/usr/bin/env bash
# Builds Tevrin and starts it on a ready-made demo game folder (demo/), made from
# the program's own new-game templates and a stand-in for the game's executable.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The test command's Release configuration (CMakePresets.json), so that both share build/release.
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target tevrin

mkdir -p demo
cp build/release/tevrin demo/tevrin

# Two saves, one per edition, unless the demo folder already has its own.
put_save() { # slot template description
    local file="demo/_SAVE$1.DAT"
    [ -f "$file" ] && return
    cp "resources/$2.DAT" "$file"
    printf '%s\0' "$3" | dd of="$file" bs=1 conv=notrunc status=none
}
put_save 000 NEWSAVDI "Demo party (Disk edition)"
put_save 001 NEWSAVCD "Demo party (CD edition)"

# A stand-in for MAIN.EXE: filler around the three code sites that the two
# cheats patch, so the cheat check boxes can be tried. Not the game.
if [ ! -f demo/MAIN.EXE ]; then
    {
        head -c 4096 /dev/zero
        printf '\x5e\xfc\x26\x89\x7f\x39\x26\x83'
        head -c 4096 /dev/zero
        printf '\x5e\xfc\x26\x89\x7f\x3d\xeb\x12'
        head -c 4096 /dev/zero
        printf '\x5e\xfc\x26\x01\x47\x3d\x26\x83'
        head -c 4096 /dev/zero
    } > demo/MAIN.EXE
fi

exec demo/tevrin "$@"
