#!/usr/bin/env bash
# tevrin-cli.exe, the console program, as Command Prompt meets it under Wine:
# cmd.exe waits for it and sees its exit code (diff: 0 alike, 1 different, 2 an
# error), it prints what the Linux build prints (dump and --dump byte for byte),
# and Tevrin.exe, the windowed program, still answers --version into a pipe and
# prints into the console it was started from when it has no streams of its own.
# Usage: console.sh TEVRIN_EXE TEVRIN_CLI_EXE SOURCE_DIR LINUX_TEVRIN   (WINEPREFIX set up)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "console: $*" >&2
    exit 1
}
cp "$1" "$2" "$work/"
linux=$4
cd "$work"
cp "$3/resources/NEWSAVDI.DAT" same.DAT
cp same.DAT alike.DAT
cp same.DAT renamed.DAT
printf 'K' | dd of=renamed.DAT bs=1 seek=67 conv=notrunc status=none # Conrad becomes Konrad

# Each line of a batch file is read when it runs, so %ERRORLEVEL% is the status
# of the line before.
printf '@echo off\r\n' >check.bat
for other in alike.DAT renamed.DAT missing.DAT; do
    printf 'tevrin-cli.exe diff same.DAT %s >>diff.txt 2>>diff-errors.txt\r\necho %s %%ERRORLEVEL%%\r\n' \
        "$other" "$other" >>check.bat
done
printf 'exit /b 0\r\n' >>check.bat
# Wine starts slowly on a busy machine; this is only a hang limit.
timeout 300 wine cmd /c check.bat | tr -d '\r' >statuses.txt
printf 'alike.DAT 0\nrenamed.DAT 1\nmissing.DAT 2\n' | cmp -s - statuses.txt ||
    fail "cmd.exe saw the exit codes $(tr '\n' ' ' <statuses.txt)"
grep -qx 'Conrad: name Conrad → Konrad' diff.txt || fail "diff printed: $(cat diff.txt)"
grep -q '^tevrin: cannot read missing.DAT' diff-errors.txt || fail "diff's error: $(cat diff-errors.txt)"

for command in "dump renamed.DAT" "--dump renamed.DAT" "--version"; do
    # shellcheck disable=SC2086 # the command's words
    timeout 300 wine tevrin-cli.exe $command >windows.txt || fail "tevrin-cli.exe $command failed"
    # shellcheck disable=SC2086
    "$linux" $command >linux.txt
    cmp -s windows.txt linux.txt || fail "tevrin-cli.exe $command differs from the Linux build's"
done
[ "$(timeout 300 wine Tevrin.exe --version)" = "$("$linux" --version)" ] || fail "Tevrin.exe --version"

# Command Prompt on Windows starts a windowed program without standard streams;
# Wine's cmd.exe hands it its own, its `start` does not. A console needs a
# terminal: `script` gives cmd.exe one. Wine's console draws through terminal
# codes (a space may become a cursor move), so both sides are compared without
# codes and blanks; the status is the line after each start.
printf '@echo off\r\n' >borrow.bat
for command in "--version" "same.DAT alike.DAT"; do
    printf 'start "" /wait Tevrin.exe %s\r\necho status %%ERRORLEVEL%%\r\n' "$command" >>borrow.bat
    status=0
    # shellcheck disable=SC2086 # the command's words
    "$linux" $command >>borrowed-linux.txt 2>&1 || status=$?
    echo "status $status" >>borrowed-linux.txt
done
printf 'exit /b 0\r\n' >>borrow.bat
TERM=xterm timeout 300 script -qec "wine cmd /c borrow.bat" /dev/null </dev/null >borrowed-raw.txt
bare() { sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$1" | tr -d ' \r\n'; }
[ "$(bare borrowed-raw.txt)" = "$(bare borrowed-linux.txt)" ] ||
    fail "Tevrin.exe in a console printed: $(bare borrowed-raw.txt), not $(bare borrowed-linux.txt)"
echo "console: ok"
