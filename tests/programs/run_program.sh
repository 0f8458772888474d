#!/usr/bin/env bash
# Runs a program with the wall clock stopped at noon UTC of a chosen day and compares its whole
# standard output, byte for byte, with the expected text.
#
#   run_program.sh CLOCK_MODULE TIME_ZONE EXPECTED_FILE YYYY-MM-DD PROGRAM [ARGS...]
#
# CLOCK_MODULE is the stopped clock (fixed_clock.cpp), preloaded into the program alone; the
# program reads today's date in TIME_ZONE, so a zone far from UTC moves it to the next or the
# previous day. The free-memory counts differ from run to run: each is checked for digits and
# for its width (and the difference for being end minus start), then stands in the comparison as
# <heap> (16-bit count), <large> (32-bit count) or <diff>.
set -euo pipefail

clock=$1 zone=$2 expected=$3 day=$4
shift 4

[ -f "$clock" ] || { echo "FAIL: no clock module at $clock" >&2; exit 1; }
[ -f "/usr/share/zoneinfo/$zone" ] || [ "$zone" = UTC ] ||
    { echo "FAIL: time zone $zone is not installed (Debian package tzdata)" >&2; exit 1; }
seconds=$(date -u -d "$day 12:00:00" +%s)

out=$(mktemp)
normalized=$(mktemp)
trap 'rm -f "$out" "$normalized"' EXIT

# The dynamic loader splits LD_PRELOAD at spaces and colons, so the module is named relative to
# its own folder, which the program runs in: the checkout's path may hold any character. A
# sanitizer runtime linked into the program as a shared library would refuse a preloaded library
# ahead of it without the link-order option.
(
    cd "$(dirname "$clock")"
    TZ=$zone FIXED_CLOCK_SECONDS=$seconds LD_PRELOAD="./$(basename "$clock")" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$@" >"$out" </dev/null
)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The numbers behind the memory labels, each on a line of its own.
number_after() { sed -n "s/^$1\\(.*\\)\$/\\1/p" "$out"; }
check_count() { # label value max
    [[ $2 =~ ^[0-9]+$ ]] || fail "'$1' is followed by '$2', not by digits"
    ((${#2} <= 10 && $2 <= $3)) || fail "'$1' $2 does not fit its width (max $3)"
}
start=$(number_after '\*\*\* Starting Program Memory ')
if [ -n "$start" ]; then
    end=$(number_after '\*\*\* Ending Program Memory ')
    check_count "Starting Program Memory" "$start" 65535
    check_count "Ending Program Memory" "$end" 65535
    check_count "Starting Memory" "$(number_after '\*\*\* Starting Memory ')" 4294967295
    check_count "Ending Memory" "$(number_after '\*\*\* Ending Memory ')" 65535
    diff=$(number_after 'Program Memory Difference: ')
    [ "$diff" = "$((end - start))" ] || fail "difference '$diff' is not $end - $start"
fi

sed -E -e 's/^(\*\*\* (Starting|Ending) Program Memory )[0-9]+$/\1<heap>/' \
    -e 's/^(\*\*\* Ending Memory )[0-9]+$/\1<heap>/' \
    -e 's/^(\*\*\* Starting Memory )[0-9]+$/\1<large>/' \
    -e 's/^(Program Memory Difference: )-?[0-9]+$/\1<diff>/' "$out" >"$normalized"

if ! cmp -s "$expected" "$normalized"; then
    echo "FAIL: output of $* on $day in $zone differs from $expected" \
        "(- expected, + actual; ^D is 0x04, ^I a tab, \$ a line end):" >&2
    diff -u <(cat -A "$expected") <(cat -A "$normalized") >&2 || true
    exit 1
fi
echo "ok: $(basename "$1") on $day in $zone matches $(basename "$expected")"
