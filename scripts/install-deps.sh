#!/usr/bin/env bash
# Installs what Tevrin needs to build and test, from Debian's packages.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
    cmake g++ clang libclang-rt-14-dev pkg-config
    libgtest-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
    nlohmann-json3-dev libcli11-dev
    xvfb xauth xdotool x11-utils imagemagick python3 clang-format time
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev wine wine64 zip file
    python3-pil desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
