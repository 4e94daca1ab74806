#!/usr/bin/env bash
# The two Windows programs as Windows reads them from their files: 64-bit,
# Tevrin.exe windowed and tevrin-cli.exe a console program, each with the
# application manifest (run as the invoker, per-monitor DPI awareness, Windows 7
# to 11, long paths, UTF-8 as the ANSI code page), version information naming
# the makers, and a program icon with a 256-pixel image.
# Usage: check_programs.sh TEVRIN_EXE TEVRIN_CLI_EXE
set -euo pipefail
here=$(dirname "$0")

fail() {
    echo "check_programs: $*" >&2
    exit 1
}

check() { # program subsystem
    local program=$1 name facts
    name=$(basename "$program")
    file "$program" | grep -q 'PE32+ executable (.*) x86-64' || fail "$name is not a 64-bit Windows program"
    facts=$(/usr/bin/python3 "$here/pe_resources.py" "$program")
    has() { grep -qF -- "$1" <<<"$facts" || fail "$name: no $2 ($1)"; }
    has "subsystem $2" "$2 subsystem"
    has 'requestedExecutionLevel level="asInvoker"' "asInvoker level"
    has '>PerMonitorV2, PerMonitor</dpiAwareness>' "per-monitor DPI awareness"
    has '>true/pm</dpiAware>' "DPI awareness for Windows 8.1 and older"
    has '>true</longPathAware>' "long path awareness"
    has '>UTF-8</activeCodePage>' "UTF-8 code page"
    local os
    for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
        1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        has "<supportedOS Id=\"{$os}\"/>" "supported Windows version"
    done
    has "version OriginalFilename=$name" "original file name"
    has "version CompanyName=The Tevrin authors" "company name"
    has "version LegalCopyright=Copyright (c) 2026 The Tevrin authors" "copyright"
    has "icon 256" "256-pixel icon"
}

check "$1" GUI
check "$2" console
echo "check_programs: ok"
