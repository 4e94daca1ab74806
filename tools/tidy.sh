#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the C++ files changed since
# BASE (default: the last commit), and those changed in the working tree:
#   tools/tidy.sh [BASE]
# A changed header is checked through the .cpp of the same name, when there is
# one. Exits non-zero when a check finds something. Needs no build: the flags
# are the ones every target shares.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    echo "tidy.sh: no commit $base here (a shallow clone?); nothing checked" >&2
    exit 0
fi
mapfile -t changed < <({
    git diff --name-only --diff-filter=AMR "$base" -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*'
    git ls-files --others --exclude-standard -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*'
} | sed -n 's/\.h$/.cpp/; /\.cpp$/p' | sort -u)
files=()
for file in "${changed[@]}"; do
    [ -f "$file" ] || continue
    # What only one kind of system builds is checked there.
    case "$file" in *_windows.cpp | *_windows_test.cpp | */windows_*.cpp) continue ;; esac
    files+=("$file")
done
[ ${#files[@]} -eq 0 ] && exit 0
flags=(-std=c++20 -Isrc -Itests/screens -Itests -Itests/support -isystem /usr/include/SDL2
    -DTEVRIN_VERSION=\"0\" -DTEVRIN_HOMEPAGE=\"\" -DTEVRIN_SOURCE_DIR=\"\" -DTEVRIN_BINARY=\"\")
status=0
for file in "${files[@]}"; do
    clang-tidy --quiet "$file" -- "${flags[@]}" 2>/dev/null || status=1
done
exit $status
