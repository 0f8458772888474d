#!/usr/bin/env bash
# Runs a program with standard output on a full device and with standard output closed: each
# run must exit with status 1 and say on standard error, in one line, that writing failed.
#
#   write_error.sh PROGRAM
set -euo pipefail

program=$1
name=$(basename "$program")
err=$(mktemp)
trap 'rm -f "$err"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() { # how want_stderr, after the run
    local status=$1 how=$2 want=$3
    [ "$status" -eq 1 ] || fail "$name with $how exits with $status, not 1 (stderr: $(cat "$err"))"
    [ "$(cat "$err")" = "$want" ] || fail "$name with $how writes '$(cat "$err")', not '$want'"
    echo "ok: $name with $how: $want"
}

[ -w /dev/full ] || fail "/dev/full is missing"
status=0
"$program" >/dev/full 2>"$err" </dev/null || status=$?
check "$status" "standard output on /dev/full" "$name: write error: No space left on device"

status=0
"$program" >&- 2>"$err" </dev/null || status=$?
check "$status" "standard output closed" "$name: write error: Bad file descriptor"
