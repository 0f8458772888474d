#!/usr/bin/env bash
# Runs a program with today's date fixed by libfaketime and compares its whole standard output,
# byte for byte, with the expected text.
#
#   run_program.sh EXPECTED_FILE YYYY-MM-DD PROGRAM [ARGS...]
#
# The free-memory counts differ from run to run: each is checked for digits and for its width
# (and the difference for being end minus start), then stands in the comparison as <heap>
# (16-bit count), <large> (32-bit count) or <diff>.
set -euo pipefail

expected=$1 day=$2
shift 2

if ! command -v faketime >/dev/null 2>&1; then
    echo "FAIL: faketime is not installed (Debian package faketime):" \
        "these tests cannot fix today's date" >&2
    exit 1
fi

out=$(mktemp)
normalized=$(mktemp)
trap 'rm -f "$out" "$normalized"' EXIT

# Noon UTC keeps the whole run on the chosen day. A sanitizer runtime linked into the program
# would refuse the preloaded library ahead of it without the link-order option. Its allocator
# must not read the clock either: that call, the first the preloaded library sees, makes it
# look up its symbols, which allocates inside the allocator's lock and hangs the program.
TZ=UTC ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1" \
    faketime -f "@$day 12:00:00" "$@" >"$out" </dev/null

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
    echo "FAIL: output of $* on $day differs from $expected" \
        "(- expected, + actual; ^D is 0x04, ^I a tab, \$ a line end):" >&2
    diff -u <(cat -A "$expected") <(cat -A "$normalized") >&2 || true
    exit 1
fi
echo "ok: $(basename "$1") on $day matches $(basename "$expected")"
