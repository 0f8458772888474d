#!/usr/bin/python3
"""datelib's patterns against dateutils (Debian package dateutils, written in C) on the years it
handles, 1601 to 4094: the same ISO dates through `datelib convert -f PATTERN` and
`dateutils.dconv -f PATTERN` must give the same lines; the same texts read by `-i PATTERN`
(several, tried in order), and found inside CSV lines by `-S -i PATTERN`, must give the same
ISO dates and lines.

    dateutils.py DATELIB format COUNT    COUNT random days and every day of 1752, 2000 and 2024,
                                         by patterns of the letters both programs share
    dateutils.py DATELIB parse COUNT     those days written by each reading pattern, read back
    dateutils.py DATELIB sed COUNT       those days in the middle field of CSV lines

dconv reads no %e (a space-padded day) and writes a day read by %j or %V in that form, so its
output is asked for by -f %F. dconv takes the first pattern that reads the start of a text
(05/03/2803 by %d/%m/%y is 2028-03-05, "03" left over, even in -S), where datelib wants the
whole text or field: the patterns tried in order here do not overlap so.

dconv writes some letters otherwise than strftime (%e, %C, %u, %w, %D) and takes %_ as
nothing; those are left to the glibc strftime comparison of the library's own tests.
"""
import datetime
import random
import subprocess
import sys

DATELIB = sys.argv[1]
PATTERNS = ["%Y-%m-%d", "%A, %B %-d, %Y", "%a %d %b %Y", "%-d.%-m.%y", "%j %U %W", "%G-W%V",
            "%g %V %h", "%d/%m/%Y %%"]


def lines(command, days):
    done = subprocess.run(command, input="".join(d + "\n" for d in days), capture_output=True, text=True,
                          timeout=600)
    if done.returncode != 0 or done.stderr:
        sys.exit(f"{' '.join(command)}: status {done.returncode}: {done.stderr[:500]}")
    return done.stdout.splitlines()


# Patterns both programs read; a list is one -i for each, tried in order.
READ_PATTERNS = [["%d/%m/%Y"], ["%Y-%m-%d"], ["%d.%m.%Y"], ["%d %b %Y"], ["%A, %B %d, %Y"],
                 ["%a %d %B %Y"], ["%Y-%j"], ["%G-W%V-%u"], ["%m/%d/%Y"], ["%d/%m/%Y", "%Y-%m-%d"],
                 ["%Y-%m-%d", "%d %B %Y"]]


def sample_days(count):
    rng = random.Random(4094)
    first, last = datetime.date(1601, 1, 1).toordinal(), datetime.date(4094, 12, 31).toordinal()
    days = [datetime.date.fromordinal(rng.randint(first, last)) for _ in range(count)]
    for year in (1752, 2000, 2024):
        start = datetime.date(year, 1, 1).toordinal()
        days += [datetime.date.fromordinal(o) for o in range(start, datetime.date(year, 12, 31).toordinal() + 1)]
    return days


def compare(what, ours, theirs, inputs, who="dconv"):
    bad = [(t, a, b) for t, a, b in zip(inputs, ours, theirs) if a != b]
    if len(ours) != len(theirs):
        bad.append(("", f"{len(ours)} lines", f"{len(theirs)} lines"))
    for t, a, b in bad[:5]:
        print(f"FAIL: {what}: {t!r}: datelib {a!r}, {who} {b!r}")
    print(f"{what}: {len(inputs)} lines, {len(bad)} differ")
    return len(bad)


def check_parse(count, sed):
    """Each text is written from a known day by Python's strftime, so the right answer is known:
    datelib must give it on every line, and dconv's lines are compared with datelib's; where
    they differ, the day's ISO date (Python's datetime) says who is wrong."""
    days = sample_days(count)
    failed = 0
    for patterns in READ_PATTERNS:
        # The texts as the first pattern writes them, every other one by the last when two.
        texts = [d.strftime(patterns[-1] if len(patterns) > 1 and i % 2 else patterns[0])
                 for i, d in enumerate(days)]
        right = [d.isoformat() for d in days]
        options = [w for p in patterns for w in ("-i", p)]
        if sed:
            texts = [f"{i},{t},parish of St Mary" for i, t in enumerate(texts)]
            right = [f"{i},{t},parish of St Mary" for i, t in enumerate(right)]
            ours = lines([DATELIB, "convert", "-S"] + options, texts)
            theirs = lines(["dateutils.dconv", "-S", "-f", "%F"] + options, texts)
        else:
            ours = lines([DATELIB, "convert", "--format", "iso"] + options, texts)
            theirs = lines(["dateutils.dconv", "-f", "%F"] + options, texts)
        what = f"{'-S ' if sed else ''}{' '.join(options)}"
        failed += compare(what + " (datelib against the days)", ours, right, texts, "the day")
        # dconv -f %F writes the week-numbering year of a week date for its calendar year, so
        # a day of week 52 or 53 that falls in January ("2219-W52-6" is January 1, 2220, as
        # Python's date.fromisocalendar has it) comes out a year early; every other line agrees.
        wrong = [(t, a, b) for t, a, b, r in zip(texts, ours, theirs, right) if a != b and b != r]
        unexplained = [x for x in wrong if "%G" not in " ".join(patterns) or "-01-" not in x[2]]
        for t, a, b in unexplained[:5]:
            print(f"FAIL: {what}: {t!r}: datelib {a!r}, dconv {b!r}")
        agree = sum(1 for a, b in zip(ours, theirs) if a == b)
        print(f"{what}: dconv gives the same on {agree} of {len(texts)} lines, "
              f"{len(wrong)} wrong by the week-date year ({len(unexplained)} otherwise)")
        failed += len(unexplained) + (len(ours) != len(theirs))
    return failed


def check_format(count):
    days = sample_days(count)
    texts = [d.isoformat() for d in days]
    failed = 0
    for pattern in PATTERNS:
        ours = lines([DATELIB, "convert", "-f", pattern], texts)
        theirs = lines(["dateutils.dconv", "-f", pattern], texts)
        failed += compare(f"-f {pattern!r}", ours, theirs, texts)
    return failed


if __name__ == "__main__":
    if sys.argv[2] == "format":
        failed = check_format(int(sys.argv[3]))
    elif sys.argv[2] in ("parse", "sed"):
        failed = check_parse(int(sys.argv[3]), sys.argv[2] == "sed")
    else:
        sys.exit(f"unknown mode {sys.argv[2]}")
    sys.exit(1 if failed else 0)
