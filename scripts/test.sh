#!/usr/bin/env bash
# Checks the code's format, builds Tevrin twice (normal, and with AddressSanitizer +
# UndefinedBehaviorSanitizer), runs every test in both, then runs each fuzz target for a
# short, bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The code keeps the committed format.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
run_config() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

run_config build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_config build/asan -DCMAKE_BUILD_TYPE=Debug -DTEVRIN_SANITIZE=ON
CC=clang CXX=clang++ run_config build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVRIN_FUZZ=ON
echo "All tests passed."
