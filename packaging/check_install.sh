#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a desktop
# needs: the program, the desktop entry, the icons, the AppStream metadata, the
# manual page and the licence files. Usage: packaging/check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "check_install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.tevrin
expected=(
    bin/tevrin
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    share/man/man1/tevrin.1
    share/doc/tevrin/LICENSE
    share/doc/tevrin/NOTICE
    share/doc/tevrin/README.md
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
for size in 16 48 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx 'Exec=tevrin %f' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not pass %f"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

version=$("$prefix/bin/tevrin" --version)
grep -q "<release version=\"${version#Tevrin v}\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata's release is not $version"
manual=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tevrin.1" 2>&1)
grep -q "^NAME" <<<"$manual" || fail "the manual page does not render: $manual"
grep -q "warning" <<<"$manual" && fail "the manual page has warnings: $manual"
grep -q "Tevrin ${version#Tevrin v}" <<<"$manual" || fail "the manual page does not name $version"
grep -q "DejaVu" "$prefix/share/doc/tevrin/NOTICE" || fail "NOTICE lacks the DejaVu fonts"
echo "check_install: ok ($version)"
