# shellcheck shell=bash
# Sourced by the scripts that build Tevrin's libraries for another system
# (scripts/windows.sh, scripts/web.sh) from Debian's own source packages: the
# same versions as the system's binary packages, which the Linux build links.
#
# The sources come through a private apt configuration (its own deb-src lines,
# lists and cache in a folder of the calling script's cache); the system's apt
# set-up is not touched, and no root is needed. Its deb-src lines name the same
# archives, suites and signing key as the system's own binary packages, derived
# at run time.

# Sets up the private apt configuration in FOLDER (once; its lists are kept)
# and points apt at it (APT_CONFIG).
debian_sources_use() { # folder
    local dir=$1
    export APT_CONFIG=$dir/apt.conf
    [ -s "$dir/sources.list" ] &&
        [ -n "$(find "$dir/lists" -mindepth 1 -maxdepth 1 ! -name lock ! -name partial -print -quit 2>/dev/null)" ] &&
        return
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/sources.list.d"
    cat >"$APT_CONFIG" <<EOF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/sources.list.d";
Dir::State::Lists "$dir/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$dir/cache";
APT::Sandbox::User "$(id -un)";
Debug::NoLocking "true";
EOF
    {
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -e "$f" ] || continue
            # One deb-src line per suite of each stanza signed by Debian's archive key.
            awk 'BEGIN { RS = "" }
                 /debian-archive-keyring/ && /(^|\n)Types:([^\n]* )?deb( |\n|$)/ {
                     uri = ""; suites = ""; comps = ""; key = ""
                     n = split($0, lines, "\n")
                     for (i = 1; i <= n; i++) {
                         if (lines[i] ~ /^URIs:/) { uri = lines[i]; sub(/^URIs:[ \t]*/, "", uri) }
                         if (lines[i] ~ /^Suites:/) { suites = lines[i]; sub(/^Suites:[ \t]*/, "", suites) }
                         if (lines[i] ~ /^Components:/) { comps = lines[i]; sub(/^Components:[ \t]*/, "", comps) }
                         if (lines[i] ~ /^Signed-By:/) { key = lines[i]; sub(/^Signed-By:[ \t]*/, "", key) }
                     }
                     m = split(suites, s, " ")
                     for (j = 1; j <= m; j++) printf "deb-src [signed-by=%s] %s %s %s\n", key, uri, s[j], comps
                 }' "$f"
        done
        [ -f /etc/apt/sources.list ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list
    } >"$dir/sources.list"
    [ -s "$dir/sources.list" ] || { echo "no Debian archive in the system's apt sources" >&2; return 1; }
    apt-get update -qq
}

# The version of source package $1 that the system's binary package $2 was built from.
debian_source_version() { # source binary
    local v
    v=$(dpkg-query -W -f='${source:Version}' "$2" 2>/dev/null) || true
    [ -n "$v" ] || { echo "the package $2 (for the source of $1) is not installed" >&2; return 1; }
    echo "$v"
}

# Unpacks source package $1 at version $2 into the current folder and prints its
# folder; its licence terms go into $3/licences/$1.txt. A mirror that no longer
# (or not yet) serves that version gives the newest one it offers, and says so.
debian_unpack_source() { # source version prefix
    local version
    for version in "$2" $(apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -r -V); do
        apt-get source -qq --only-source "$1=$version" >/dev/null 2>&1 && break
        echo "  $1 $version: the source could not be fetched; trying another version" >&2
        version=
    done
    [ -n "$version" ] || { echo "no source of $1 could be fetched" >&2; return 1; }
    local dir
    dir=$(find . -mindepth 1 -maxdepth 1 -type d -name "$1-*" -print -quit)
    mkdir -p "$3/licences"
    cp "$dir/debian/copyright" "$3/licences/$1.txt"
    echo "$dir"
}

# A pkg-config file for a library whose own build installs none (SDL2_image and
# SDL2_ttf built as static libraries), into $1/lib/pkgconfig; $3 is the Debian
# version of its source.
debian_write_pc() { # prefix name version requires what-for
    local version=${3%%+*}
    mkdir -p "$1/lib/pkgconfig"
    cat >"$1/lib/pkgconfig/$2.pc" <<EOF
prefix=$1
Name: $2
Description: $2 built for $5
Version: ${version%%-*}
Requires: $4
Libs: -L\${prefix}/lib -l$2
Cflags: -I\${prefix}/include/SDL2
EOF
}
