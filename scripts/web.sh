#!/usr/bin/env bash
# Builds Tevrin for the browser with Debian's Emscripten and packs the page (index.html,
# tevrin.js, tevrin.wasm, the README and the licences) into dist/Tevrin-<version>-web.zip.
#
# zlib, FreeType, SDL2, SDL2_image and SDL2_ttf are built for the browser from Debian's own
# source packages, fetched through a private apt configuration (its own deb-src lines, lists
# and cache; the system's apt set-up is not touched), and kept in a cache outside the clone
# ($TEVRIN_WEB_CACHE, by default ~/.cache/tevrin-web), one folder per set of versions, so a
# second run only builds Tevrin.
#
#   scripts/web.sh               build dist/Tevrin-<version>-web.zip
#   scripts/web.sh --serve [P]   build it, then serve the page on http://127.0.0.1:P/ (8000)
#   scripts/web.sh --libraries   build (or find) the libraries only and print their folder
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=${1:-build}
port=${2:-8000}

jobs=$(nproc)
[ "$jobs" -gt 2 ] || jobs=2
cache=${TEVRIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tevrin-web}
build=$root/build/web
recipe=2 # raise when the way the libraries are built changes

scripts/install-deps.sh

# Emscripten's optimizer runs on node and needs Debian's node modules (acorn), which a node
# installed elsewhere and first on PATH does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's Emscripten runs on Debian's python3, not on one first on PATH: a version manager's
# python3 is a shell script that costs far more than the compiler run it starts, and every
# configure check and every file is one such run.
export EMSDK_PYTHON=/usr/bin/python3

# ---- Debian's source packages of the libraries, the versions the Linux build links ----
source scripts/lib/debian-sources.sh

# ccache for Tevrin's own files, which change; the libraries are built once for each set of
# versions, where it would only add a preprocessor run to each file.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Runs a step quietly; its output is shown only when it fails.
quietly() { # log command...
    local log=$1
    shift
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "building for the browser failed: see $log" >&2
        return 1
    }
}

# Configures, builds and installs the CMake library in $1 into $prefix: static, -O2.
web_cmake() {
    local src=$1 log=$1/build-web.log
    shift
    echo "  ${src#./}"
    quietly "$log" nice -n 10 emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -Wno-dev --no-warn-unused-cli \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_SHARED_LIBS=OFF "$@"
    quietly "$log" nice -n 10 cmake --build "$src/build-web" -j"$jobs"
    quietly "$log" cmake --install "$src/build-web"
}

build_libraries() {
    local work
    work=$(mktemp -d "$cache/work.XXXXXX")
    trap 'rm -rf "$work"' RETURN
    cd "$work"

    local src
    # zlib through its own configure script: Debian's source lacks a file its CMake build wants.
    src=$(debian_unpack_source zlib "${versions[zlib]}" "$prefix")
    echo "  ${src#./}"
    (cd "$src" && quietly build-web.log env CFLAGS="-O2 -DNDEBUG" nice -n 10 emconfigure ./configure --static --prefix="$prefix" &&
        quietly build-web.log nice -n 10 emmake make -j"$jobs" libz.a &&
        quietly build-web.log emmake make install)

    src=$(debian_unpack_source freetype "${versions[freetype]}" "$prefix")
    # With the zlib above: its own bundled copy would clash with it in the program.
    web_cmake "$src" -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

    src=$(debian_unpack_source libsdl2 "${versions[libsdl2]}" "$prefix")
    # Only what Tevrin uses: a window with a plain framebuffer, events, timers. The results
    # of SDL's configure checks for this Emscripten are seeded from a committed file: they
    # are most of the cold build's time, each one a compiler run.
    local seed=()
    [ -f "$root/packaging/web/sdl2-checks-emscripten-${versions[emscripten]}.cmake" ] &&
        seed=(-C "$root/packaging/web/sdl2-checks-emscripten-${versions[emscripten]}.cmake")
    # SDL's own ccache switch is off like the launcher of the other libraries.
    web_cmake "$src" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
        -DSDL_CCACHE=OFF -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
        -DSDL_POWER=OFF -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
        -DSDL_LOCALE=OFF -DSDL_THREADS=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOADSO=OFF -DSDL_CPUINFO=OFF \
        -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_MISC=OFF

    src=$(debian_unpack_source libsdl2-image "${versions[libsdl2-image]}" "$prefix")
    # Its bundled stb_image reads the PNG pictures Tevrin holds; no other format, no libpng.
    web_cmake "$src" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
        -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

    src=$(debian_unpack_source libsdl2-ttf "${versions[libsdl2-ttf]}" "$prefix")
    web_cmake "$src" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF

    # Static SDL2_image and SDL2_ttf export only "-static" CMake targets, and SDL2_image's
    # installed package asks for libpng; Tevrin's build finds them through these instead.
    debian_write_pc "$prefix" SDL2_image "${versions[libsdl2-image]}" sdl2 "the browser"
    debian_write_pc "$prefix" SDL2_ttf "${versions[libsdl2-ttf]}" "sdl2 freetype2" "the browser"

    # The header-only library is the system's own package, copied with its CMake package.
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    cp /usr/share/doc/nlohmann-json3-dev/copyright "$prefix/licences/nlohmann-json.txt"

    cd "$root"
}

# Two runs on one machine share the cache: one fetches the sources and builds the
# libraries while the other waits for them.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
debian_sources_use "$cache/apt"
declare -A versions
for p in zlib:zlib1g freetype:libfreetype6 libsdl2:libsdl2-2.0-0 libsdl2-image:libsdl2-image-2.0-0 \
    libsdl2-ttf:libsdl2-ttf-2.0-0; do
    versions[${p%%:*}]=$(debian_source_version "${p%%:*}" "${p#*:}")
done
versions[nlohmann-json3-dev]=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
versions[emscripten]=$(emcc -dumpversion)
key="r$recipe"
for p in zlib freetype libsdl2 libsdl2-image libsdl2-ttf nlohmann-json3-dev emscripten; do key+="_$p-${versions[$p]}"; done
prefix=$cache/${key//:/.} # no colon (an epoch) in a folder that goes into search paths

if [ ! -e "$prefix/.complete" ]; then
    echo "Building the browser's libraries into $prefix"
    rm -rf "$prefix"
    build_libraries
    touch "$prefix/.complete"
fi
flock -u 9
echo "Browser libraries: $prefix"
[ "$mode" = --libraries ] && exit 0

# ---- Tevrin itself ----
# pkg-config finds only the browser's libraries, never the system's own.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
nice -n 10 emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DTEVRIN_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DBUILD_TESTING=OFF -DPKG_CONFIG_ARGN=--static \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "$build" -j"$jobs" --target tevrin

# ---- The zip: the page, the README and every licence of what is inside it ----
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tevrin-$version-web
stage=$build/zip/$name
rm -rf "$build/zip"
mkdir -p "$stage/licences" dist
cp "$build"/{index.html,tevrin-page.js,tevrin.js,tevrin.wasm} README.md "$stage/"
for f in LICENSE NOTICE; do [ -f "$f" ] && cp "$f" "$stage/"; done
cp "$prefix"/licences/{zlib,freetype,libsdl2,libsdl2-image,libsdl2-ttf,nlohmann-json}.txt "$stage/licences/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/licences/fonts-dejavu.txt"
cp /usr/share/doc/emscripten/copyright "$stage/licences/emscripten-runtime.txt"
rm -f "dist/$name.zip"
(cd "$build/zip" && zip -qr -X "$root/dist/$name.zip" "$name")
echo "dist/$name.zip"

if [ "$mode" = --serve ]; then
    echo "Tevrin in the browser: http://127.0.0.1:$port/ (Ctrl+C stops it)"
    exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$stage" "$port"
fi
