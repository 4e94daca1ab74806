#!/usr/bin/env bash
# Checks the code's format and that the generated resources match their generators, builds
# Tevrin twice (Release, and with AddressSanitizer + UndefinedBehaviorSanitizer) with warnings
# as errors, runs every test in both, checks the installed files of the Release build, then
# runs each fuzz target for a short, bounded time, and last cross-builds Tevrin.exe and runs its
# unit tests and one window session under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every command and file the stages need is there (scripts/install-deps.sh installs them).
scripts/install-deps.sh --check

# The code keeps the committed format.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The generators' own checks: the committed pictures, icons, catalogue and templates are theirs.
for generator in tools/icons/make_icons.py tools/maps/make_maps.py tools/catalogue/make_itemsdesc.py \
    packaging/make_icons.py; do
    /usr/bin/python3 "$generator" --check
done
/usr/bin/python3 tools/templates/check_templates.py >/dev/null

# Each configuration is built with Ninja as a unity build (the sources of a target
# compiled together in a few batches), which takes a fraction of the processor
# time; a folder already configured with another generator keeps it. Its tests
# then run TESTS at a time: in the Release build the end-to-end tests mostly wait
# for the program and Xvfb, so twice as many as processors; under the sanitizers
# they keep the processors busy, and each fuzz target has a processor of its own.
jobs=$(nproc)
run_config() { # dir tests cmake-options...
    local dir=$1 tests=$2
    shift 2
    local generator=(-G Ninja)
    [ -f "$dir/CMakeCache.txt" ] && generator=()
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$tests"
}

run_config build/release $((2 * jobs)) -DCMAKE_BUILD_TYPE=Release -DTEVRIN_WERROR=ON
packaging/check_install.sh build/release
run_config build/asan "$jobs" -DCMAKE_BUILD_TYPE=Debug -DTEVRIN_SANITIZE=ON -DTEVRIN_WERROR=ON
CC=clang CXX=clang++ run_config build/fuzz "$jobs" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVRIN_FUZZ=ON -DTEVRIN_WERROR=ON
scripts/windows.sh --test
echo "All tests passed."
