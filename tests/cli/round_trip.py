#!/usr/bin/python3
"""Every form the datelib tool writes reads back, through the tool, as the day it was written
for: the named forms (full, mdy, european, iso), ISO 8601 week dates, the calendars'
month-first fields (julian, gregorian), patterns that name one day (read back by -i with the
same pattern: ISO ordinal dates, week dates, day-first fields, names, the day number), the same
dates inside lines (-S) and the values of --json, over every 13th day of the whole range
(January 2, 4713 B.C.E. to December 31, 32767, so B.C.E. days too), and the regions' month-first
fields over every day around each region's reform, in that region's calendar.

    round_trip.py DATELIB

The two-digit years of --suppress-century are lossy by design and left out.
"""
import json
import re
import subprocess
import sys

DATELIB = sys.argv[1]
FIRST, LAST = 1, 13689325  # January 2, 4713 B.C.E. (proleptic Julian) and December 31, 32767
# Patterns that name one day, each written by -f and read back by -i; the two-digit years of %y,
# %g and %C alone are lossy and left out.
PATTERNS = ["%F", "%Y-%j", "%G-W%V-%u", "%A %-d %B %L", "%d/%m/%Y", "%e %b %Y", "%a, %b %-d, %Q",
            "%j %Y", "%J", "%-d.%-m.%o %N"]


def datelib(args, lines):
    done = subprocess.run([DATELIB] + args, input="".join(f"{x}\n" for x in lines), capture_output=True,
                          text=True, timeout=1200)
    if done.returncode != 0 or done.stderr:
        sys.exit(f"datelib {' '.join(args)}: status {done.returncode}: {done.stderr[:2000]}")
    return done.stdout.splitlines()


def compare(what, jdns, back):
    bad = [(j, b) for j, b in zip(jdns, back) if str(j) != b]
    if len(back) != len(jdns):
        bad.append(("lines", f"{len(back)} for {len(jdns)}"))
    for j, b in bad[:5]:
        print(f"FAIL: {what}: jdn:{j} reads back as {b}")
    print(f"{what}: {len(jdns)} days, {len(bad)} differ")
    return len(bad)


def round_trip(what, jdns, write, read):
    texts = datelib(write, [f"jdn:{j}" for j in jdns])
    return compare(what, jdns, datelib(read + ["--to", "jdn"], texts))


def main():
    jdns = list(range(FIRST, LAST + 1, 13)) + [LAST]
    failed = 0
    for form in ("full", "mdy", "european", "iso", "iso-week"):
        failed += round_trip(form, jdns, ["convert", "--to", form], ["convert"])
    for pattern in PATTERNS:
        failed += round_trip(f"-f {pattern!r}", jdns, ["convert", "-f", pattern], ["convert", "-i", pattern])
    # Inside lines: each date between other fields, found and rewritten as its day number.
    texts = datelib(["convert", "-f", "%d/%m/%Y"], [f"jdn:{j}" for j in jdns])
    back = datelib(["convert", "-S", "-i", "%d/%m/%Y", "--to", "jdn"], [f"{n},{t},x" for n, t in enumerate(texts)])
    failed += compare("-S -i '%d/%m/%Y'", jdns, [line.split(",")[1] for line in back])
    for calendar in ("julian", "gregorian"):
        failed += round_trip(calendar, jdns, ["convert", "--in", calendar, "-f", "%-m/%-d/%L"],
                             ["convert", "--in", calendar])
    # Every value of --json that names a day reads back as it.
    rows = [json.loads(line) for line in datelib(["convert", "--json"], [f"jdn:{j}" for j in jdns])]
    readers = {"full": [], "mdy": [], "european": [], "iso": []}
    for key, read in readers.items():
        failed += compare(f"--json {key}", jdns, datelib(["convert"] + read + ["--to", "jdn"], [r[key] for r in rows]))
    failed += compare("--json jdn", jdns, [str(r["jdn"]) for r in rows])
    # Each region's reform year, day by day, in its own calendar.
    regions = [line.split()[0] for line in datelib(["regions"], [])]
    total = 0
    for code in regions:
        first_gregorian = re.search(r"  (\w+ \d+, \d+)$", [l for l in datelib(["regions"], []) if l.startswith(code)][0])[1]
        year = int(first_gregorian.split()[-1])
        start = int(datelib(["convert", "--in", "gregorian", "--to", "jdn", f"1/1/{year}"], [])[0]) - 20
        days = list(range(start, start + 400))
        total += len(days)
        failed += round_trip(f"{code} in its reform year", days, ["convert", "--in", code, "-f", "%-m/%-d/%L"],
                             ["convert", "--in", code])
    print(f"round trip: {len(jdns)} days in {7 + len(PATTERNS) + 1} forms and --json, "
          f"{total} days of {len(regions)} reform years")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
