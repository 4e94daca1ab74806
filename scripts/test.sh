#!/usr/bin/env bash
# Checks that every command the stages need is there, the code's format and lint and
# that the generated resources match their generators; builds Tevrin twice
# (Release with g++, and with AddressSanitizer + UndefinedBehaviorSanitizer with
# clang, the quicker compiler of the two at -O0) with warnings
# as errors and runs every test in both, checks the installed files of the
# Release build, runs each fuzz target for a short, bounded time, and cross-builds
# Tevrin.exe and runs its unit tests and one window session under Wine, and
# builds the browser page and runs it in headless Chromium.
#
# Each stage is a function below, built from the presets in CMakePresets.json.
# Stages that do not depend on each other run side by side where the processors
# would otherwise wait: the Windows and browser stages beside the sanitizer and
# fuzz stages once the Release build is done. Each phase's duration is printed at the end
# and kept in build/logs/phases.txt; a background stage's output in
# build/logs/STAGE.log.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$EPOCHREALTIME

# Every command and file the stages need is there (scripts/install-deps.sh installs them).
scripts/install-deps.sh --check

logs=build/logs
mkdir -p "$logs"
phases=$logs/phases.txt
: >"$phases"

seconds_since() { # EPOCHREALTIME
    awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }'
}

# Runs the stage function and records how long it took.
phase() { # function description
    local start=$EPOCHREALTIME
    echo "== $2"
    "$1"
    printf '%6s s  %s\n' "$(seconds_since "$start")" "$2" >>"$phases"
}

# At the end, also after a failure: the background stages are stopped (each
# is a process group of its own) and the phases so far shown.
show_phases() {
    local pid
    for pid in "${background_pids[@]}"; do kill -- -"$pid" 2>/dev/null || true; done
    echo "Phases (wall time; stages side by side overlap):"
    cat "$phases"
    printf '%6s s  %s\n' "$(seconds_since "$started")" "the whole test command"
}
trap show_phases EXIT

# Runs the function in the background, its output in build/logs/NAME.log.
background_pids=()
background_names=()
in_background() { # function description
    set -m # its own process group, so that stopping it stops all it started
    (phase "$1" "$2") >"$logs/$1.log" 2>&1 &
    set +m
    background_pids+=($!)
    background_names+=("$1")
}
# Waits for the background stages; shows the output of any that failed.
wait_for_background() {
    local i failed=0
    for i in "${!background_pids[@]}"; do
        if wait "${background_pids[$i]}"; then
            tail -n 1 "$logs/${background_names[$i]}.log"
            continue
        fi
        echo "--- ${background_names[$i]} failed; its output ($logs/${background_names[$i]}.log):" >&2
        tail -n 60 "$logs/${background_names[$i]}.log" >&2
        failed=1
    done
    background_pids=()
    [ "$failed" -eq 0 ]
}

jobs=$(nproc)

# The code keeps the committed format, the last commit's C++ files pass clang-tidy
# (.clang-tidy) and the Python its lint (.flake8); the
# committed pictures, icons, catalogue and templates are their generators' output.
checks() {
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
    tools/tidy.sh
    flake8
    local generator
    for generator in tools/art/generate.py tools/art/sheet.py tools/icons/make_icons.py tools/maps/make_maps.py \
        tools/catalogue/make_itemsdesc.py packaging/make_icons.py; do
        /usr/bin/python3 "$generator" --check
    done
    /usr/bin/python3 tools/templates/check_templates.py >/dev/null
}

# Each configuration is a unity build with Ninja (the sources of a target
# compiled together in a few batches). Its tests run TESTS at a time.
build_preset() { # preset
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j"$jobs"
}
test_preset() { # preset tests
    ctest --preset "$1" -j"$2"
}

release_build() { build_preset release; }
# The end-to-end tests mostly wait for the program and Xvfb: twice as many as processors.
release_tests() {
    test_preset release $((2 * jobs))
    packaging/check_install.sh build/release
}
sanitize_build() { build_preset sanitize; }
sanitize_tests() { test_preset sanitize "$jobs"; }
fuzz_build() { build_preset fuzz; }
fuzz_runs() { test_preset fuzz "$jobs"; }
windows() { scripts/windows.sh --test; }
# The page and its test in headless Chromium, against the Release build's results.
web() {
    scripts/web.sh
    local page=(build/web/zip/Tevrin-*-web)
    /usr/bin/python3 tests/web/browser_test.py "${page[0]}" build/release/tevrin
}

phase checks "format and generators"
phase release_build "Release build"
# Tevrin.exe's and the page's libraries and builds, and their tests under Wine
# and in Chromium, need nothing more from here: they go on beside the rest.
in_background windows "Windows build and its tests under Wine"
in_background web "browser build and its test in headless Chromium"
phase release_tests "Release tests and the install check"
phase sanitize_build "sanitizer build"
phase sanitize_tests "sanitizer tests"
phase fuzz_build "fuzz build"
phase fuzz_runs "fuzz runs"
wait_for_background
echo "All tests passed."
