#!/usr/bin/env bash
# Builds the Debian package the way a packager would (Release, no tests),
# installs it with apt-get, and checks the installed program: its version, its
# files, and a real window under Xvfb started on a game folder.
# Needs root (or sudo) for apt-get. Usage: packaging/check_deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/deb
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/tevrin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tevrin_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
[ "$(dpkg-deb --field "$deb" Recommends)" = "xdg-utils" ] || { echo "check_deb: the package should recommend xdg-utils" >&2; exit 1; }

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
want="Tevrin v$(dpkg-deb --field "$deb" Version)"
got=$(/usr/bin/tevrin --version)
[ "$got" = "$want" ] || { echo "check_deb: /usr/bin/tevrin --version printed '$got', expected '$want'" >&2; exit 1; }
echo "installed: $got"
dpkg -L tevrin | grep -E '^/usr/(bin|share/(applications|metainfo|man|doc/tevrin|icons/hicolor/48x48))/.+'

# The installed program in a real window, on a game folder named alone.
bash tests/e2e/game_folder.sh /usr/bin/tevrin "$PWD"
