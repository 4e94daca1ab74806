#!/usr/bin/env bash
# Cross-builds Tevrin.exe (the windowed program) and tevrin-cli.exe (its console
# companion) for 64-bit Windows on Debian with MinGW-w64 and packs them with a
# README for Windows users and the licences into dist/Tevrin-<version>-windows-x64.zip.
#
# SDL2, SDL2_image, SDL2_ttf, FreeType, zlib and GoogleTest are built for Windows from
# Debian's own source packages and kept in a cache outside the clone
# ($TEVRIN_WINDOWS_CACHE, by default ~/.cache/tevrin-windows), one folder per set
# of versions, so a second run only builds Tevrin.
#
#   scripts/windows.sh          build dist/Tevrin-<version>-windows-x64.zip
#   scripts/windows.sh --test   also run the unit tests and one window session under Wine
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

run_tests=false
[ "${1:-}" = --test ] && run_tests=true

triplet=x86_64-w64-mingw32
jobs=$(nproc)
cache=${TEVRIN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tevrin-windows}
build=$root/build/windows
recipe=4 # raise when the way the libraries are built changes

scripts/install-deps.sh

# Debian's source packages of the libraries, the versions the Linux build links.
source scripts/lib/debian-sources.sh

# ccache speeds up a build again when it is installed; nothing needs it.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Configures, builds and installs the library in $1 into $prefix: static, at -O2
# without debug information. Its output is shown only when a step fails. With
# --target=NAME as $2 it builds that target alone and installs nothing.
cross_cmake() {
    local src=$1 log=$1/build-windows.log target=()
    shift
    if [[ ${1:-} == --target=* ]]; then
        target=(--target "${1#--target=}")
        shift
    fi
    echo "  ${src#./}"
    {
        cmake -S "$src" -B "$src/build-windows" -G Ninja -Wno-dev --no-warn-unused-cli "${launcher[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
            -DTEVRIN_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
            -DBUILD_SHARED_LIBS=OFF "$@" &&
            cmake --build "$src/build-windows" -j"$jobs" "${target[@]}" &&
            { [ ${#target[@]} -gt 0 ] || cmake --install "$src/build-windows"; }
    } >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "building ${src#./} for Windows failed" >&2
        return 1
    }
}

build_libraries() {
    local work
    work=$(mktemp -d "$cache/work.XXXXXX")
    trap 'rm -rf "$work"' RETURN
    cd "$work"
    debian_sources_use "$cache/apt"

    local src
    src=$(debian_unpack_source zlib "${versions[zlib]}" "$prefix")
    # The static library alone (Debian's source has no resource file for the
    # DLL), under the name CMake's FindZLIB looks for first, and its headers.
    cross_cmake "$src" --target=zlibstatic -DZLIB_BUILD_EXAMPLES=OFF
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$src/build-windows/libzlibstatic.a" "$prefix/lib/libz.a"
    cp "$src/zlib.h" "$src/build-windows/zconf.h" "$prefix/include/"
    mkdir -p "$prefix/lib/pkgconfig"
    cp "$src/build-windows/zlib.pc" "$prefix/lib/pkgconfig/"

    src=$(debian_unpack_source freetype "${versions[freetype]}" "$prefix")
    # With the zlib above: its own copy would define the same functions again.
    cross_cmake "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

    src=$(debian_unpack_source libsdl2 "${versions[libsdl2]}" "$prefix")
    # Only what Tevrin uses: a window with a plain framebuffer, events, timers. The results
    # of SDL's configure checks for this compiler are seeded from a committed file: each
    # check is a compiler run, and together they cost about as much as building FreeType twice.
    local seed=()
    [ -f "$root/packaging/windows/sdl2-checks-mingw-w64-${versions[mingw]}.cmake" ] &&
        seed=(-C "$root/packaging/windows/sdl2-checks-mingw-w64-${versions[mingw]}.cmake")
    cross_cmake "$src" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
        -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
        -DSDL_POWER=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_DISKAUDIO=OFF \
        -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
        -DSDL_DIRECTX=OFF -DSDL_WASAPI=OFF -DSDL_RENDER_D3D=OFF -DSDL_LOCALE=OFF -DSDL_XINPUT=OFF \
        -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF

    src=$(debian_unpack_source libsdl2-image "${versions[libsdl2-image]}" "$prefix")
    # Its own PNG, JPEG and GIF decoders (the pictures Tevrin holds); no other format.
    cross_cmake "$src" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=ON \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
        -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

    src=$(debian_unpack_source libsdl2-ttf "${versions[libsdl2-ttf]}" "$prefix")
    cross_cmake "$src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

    # Their Windows builds install no pkg-config files; Tevrin's build looks for them.
    debian_write_pc "$prefix" SDL2_image "${versions[libsdl2-image]}" sdl2 Windows
    debian_write_pc "$prefix" SDL2_ttf "${versions[libsdl2-ttf]}" "sdl2 freetype2" Windows

    # GoogleTest for the unit tests comes from Debian's googletest package.
    cp -r /usr/src/googletest googletest
    cross_cmake googletest -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF

    # The header-only libraries are the system's own packages, copied with
    # their CMake packages (which find their headers relative to themselves).
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"
    cp /usr/share/doc/nlohmann-json3-dev/copyright "$prefix/licences/nlohmann-json.txt"
    cp /usr/share/doc/libcli11-dev/copyright "$prefix/licences/cli11.txt"

    cd "$root"
}

declare -A versions
for p in zlib:zlib1g freetype:libfreetype6 libsdl2:libsdl2-2.0-0 libsdl2-image:libsdl2-image-2.0-0 \
    libsdl2-ttf:libsdl2-ttf-2.0-0; do
    versions[${p%%:*}]=$(debian_source_version "${p%%:*}" "${p#*:}")
done
for p in googletest nlohmann-json3-dev libcli11-dev; do versions[$p]=$(dpkg-query -W -f='${Version}' "$p"); done
versions[mingw]=$($triplet-g++-posix -dumpfullversion)
key="r$recipe"
for p in zlib freetype libsdl2 libsdl2-image libsdl2-ttf googletest nlohmann-json3-dev libcli11-dev mingw; do key+="_$p-${versions[$p]}"; done
# No colon (a version's epoch, 1:1.2.13): pkg-config's search path splits at colons.
prefix=$cache/${key//:/_}

# Two runs on one machine share the cache: one builds the libraries while the
# other waits for them, and one at a time uses the Wine prefix (a session ends
# by stopping the prefix's wineserver, which would end the other's programs).
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ ! -e "$prefix/.complete" ]; then
    echo "Building the Windows libraries into $prefix"
    rm -rf "$prefix"
    build_libraries
    touch "$prefix/.complete"
fi
flock -u 9
echo "Windows libraries: $prefix"

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=

# Tevrin's two programs (and, for --test, its unit tests), a unity build like the others.
targets=(tevrin tevrin_console)
$run_tests && targets+=(unit_tests)
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DTEVRIN_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTEVRIN_WERROR=ON \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s -DPKG_CONFIG_ARGN=--static -DCMAKE_UNITY_BUILD=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]}"
exe=$build/Tevrin.exe
console_exe=$build/tevrin-cli.exe
tests/windows/check_programs.sh "$exe" "$console_exe"

# The zip: the program, the README and every licence of what is inside it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tevrin-$version-windows-x64
stage=$build/zip/$name
rm -rf "$build/zip"
mkdir -p "$stage/licences" dist
cp "$exe" "$console_exe" "$stage/"
# Text files a Windows player opens in Notepad: CR LF line ends.
for f in packaging/windows/README.txt LICENSE NOTICE; do
    sed 's/$/\r/' "$f" >"$stage/$(basename "${f%.txt}").txt"
done
cp packaging/icons/256.png "$stage/Tevrin.png"
cp "$prefix"/licences/{zlib,freetype,libsdl2,libsdl2-image,libsdl2-ttf,nlohmann-json,cli11}.txt "$stage/licences/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/licences/fonts-dejavu.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime.txt"
rm -f "dist/$name.zip"
(cd "$build/zip" && zip -qr -X "$root/dist/$name.zip" "$name")
echo "dist/$name.zip"

$run_tests || exit 0

# ---- Under Wine ----
linux_build=$root/build/release
[ -f "$linux_build/CMakeCache.txt" ] || cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$linux_build" -j"$jobs" --target tevrin scummvm_save_maker >/dev/null
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
flock 9
export WINEPREFIX=$cache/wine-$(wine --version | tr -c 'A-Za-z0-9.\n-' _)
# A prefix whose set-up was cut short is made again.
if [ ! -e "$WINEPREFIX/.complete" ]; then
    rm -rf "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.complete"
fi

timeout 900 wine "$build/tests/unit_tests.exe" --gtest_brief=1 || { echo "the unit tests failed under Wine" >&2; exit 1; }
tests/windows/console.sh "$exe" "$console_exe" "$root" "$linux_build/tevrin"
tests/windows/scummvm_cli.sh "$console_exe" "$linux_build/tevrin" "$linux_build/tests/scummvm_save_maker"
tests/windows/wine_start.sh "$exe" "$root"
tests/windows/wine_session.sh "$exe" "$root" "$linux_build/tevrin"
tests/windows/wine_scummvm.sh "$exe" "$root" "$linux_build/tests/scummvm_save_maker"
echo "Windows tests passed."
