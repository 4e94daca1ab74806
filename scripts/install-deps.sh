#!/usr/bin/env bash
# Installs what Tevrin needs to build and test, from Debian's packages: the
# packages named in scripts/requirements.txt. Does nothing when everything is
# already there.
#
#   scripts/install-deps.sh           install what is missing
#   scripts/install-deps.sh --check   install nothing: name each missing command or
#                                     file and its package, exit 1 if any is missing
#
# TEVRIN_REQUIREMENTS names another list of the same form.
set -euo pipefail
list=${TEVRIN_REQUIREMENTS:-$(dirname "$0")/requirements.txt}

# The list's lines as "what package", comments and blank lines left out.
requirements() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$list"
}

# A command is an executable file on PATH (bash's `command -v` also names a
# file found there that cannot be run); a file, any match of the pattern.
present() { # what
    case "$1" in
    /*) compgen -G "$1" >/dev/null ;;
    *) [ -f "$(type -P "$1")" ] && [ -x "$(type -P "$1")" ] ;;
    esac
}

if [ "${1:-}" = --check ]; then
    missing=0
    while read -r what package; do
        present "$what" && continue
        echo "missing: $what (Debian package $package)" >&2
        missing=1
    done < <(requirements)
    [ "$missing" -eq 0 ] || { echo "scripts/install-deps.sh installs what is missing" >&2; exit 1; }
    exit 0
fi

mapfile -t packages < <(requirements | awk '{ print $2 }' | sort -u)
# Installed, or installed with another package's triggers still to run.
mapfile -t installed < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "installed" || $2 ~ /^triggers-/ { print $1 }')
missing=()
for p in "${packages[@]}"; do
    [[ " ${installed[*]} " == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
