#!/usr/bin/python3
"""datelib's answers against libraries nobody here wrote: python3-dateutil's easter() and
relativedelta, Python's datetime (proleptic Gregorian, ISO weeks) and python3-convertdate's Julian
calendar.

    oracles.py DATELIB easter        every year 1583 to 4099 by both computus, 326 to 1582 Julian
    oracles.py DATELIB convert STEP  every STEP-th day of the years 1 to 9999 in every form, and
                                     read back through --in julian and --in gregorian
    oracles.py DATELIB months        add --clamp and diff --years --clamp on Gregorian dates
"""
import datetime
import json
import random
import subprocess
import sys

from convertdate import julian
from dateutil.easter import EASTER_JULIAN, EASTER_ORTHODOX, EASTER_WESTERN, easter
from dateutil.relativedelta import relativedelta

DATELIB = sys.argv[1]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
JDN_OF_ORDINAL_0 = 1721425  # date.fromordinal(1), January 1 of the year 1, is JDN 1721426


def datelib(args, lines):
    done = subprocess.run([DATELIB] + args, input="".join(f"{x}\n" for x in lines), capture_output=True,
                          text=True, timeout=600)
    if done.returncode != 0 or done.stderr:
        raise RuntimeError(f"datelib {' '.join(args)}: status {done.returncode}: {done.stderr[:2000]}")
    return done.stdout.splitlines()


def compare(what, inputs, actual, expected):
    if len(actual) != len(expected):
        print(f"FAIL: {what}: {len(actual)} lines for {len(expected)} inputs")
        return 1
    bad = [(i, a, e) for i, a, e in zip(inputs, actual, expected) if a != e]
    for i, a, e in bad[:10]:
        print(f"FAIL: {what}: {i}: datelib {a!r}, expected {e!r}")
    print(f"{what}: {len(inputs)} compared, {len(bad)} differ")
    return len(bad)


def iso(d):
    return d.isoformat()


def check_easter():
    years = list(range(1583, 4100))
    failed = compare("easter (Gregorian)", years, datelib(["easter"], years),
                     [iso(easter(y, EASTER_WESTERN)) for y in years])
    failed += compare("easter --julian", years, datelib(["easter", "--julian"], years),
                      [iso(easter(y, EASTER_ORTHODOX)) for y in years])
    # Up to 1582 the library's calendar is the Julian one, so its fields are the computus's own.
    early = list(range(326, 1583))
    failed += compare("easter --julian before 1583", early,
                      datelib(["easter", "--julian", "--format", "mdy"], early),
                      [f"{d.month}/{d.day}/{d.year}" for d in (easter(y, EASTER_JULIAN) for y in early)])
    return failed


def julian_text(y, m, d):
    return f"{MONTHS[m - 1]} {d}, {y}"


def check_convert(step):
    first, last = datetime.date(1, 1, 1).toordinal(), datetime.date(9999, 12, 31).toordinal()
    days = [datetime.date.fromordinal(o) for o in list(range(first, last + 1, step)) + [last]]
    jdns = [d.toordinal() + JDN_OF_ORDINAL_0 for d in days]
    targets = "iso,gregorian,julian,iso-week,jdn,mjd,day"
    out = [json.loads(line) for line in datelib(["convert", "--json", "--to", targets], [f"jdn:{j}" for j in jdns])]
    expected = []
    for d, j in zip(days, jdns):
        w = d.isocalendar()
        expected.append({"iso": iso(d), "gregorian": julian_text(d.year, d.month, d.day),
                         "julian": julian_text(*julian.from_jd(j - 0.5)),
                         "iso-week": f"{w[0]:04d}-W{w[1]:02d}-{w[2]}", "jdn": j, "mjd": j - 2400001,
                         "day": d.strftime("%A")})
    failed = compare("convert", jdns, out, expected)
    # Fields read in each calendar come back as the same days.
    julian_days = [julian.from_jd(j - 0.5) for j in jdns]
    failed += compare("convert --in julian", julian_days,
                      datelib(["convert", "--in", "julian", "--to", "jdn"], [f"{m}/{d}/{y}" for y, m, d in julian_days]),
                      [str(j) for j in jdns])
    failed += compare("convert --in gregorian", days,
                      datelib(["convert", "--in", "gregorian", "--to", "jdn"], [iso(d) for d in days]),
                      [str(j) for j in jdns])
    return failed


def check_months():
    # Dates and results from 1583 on, where the library's calendar is Gregorian like Python's.
    rng = random.Random(1991)
    first, last = datetime.date(1700, 1, 1).toordinal(), datetime.date(9890, 12, 31).toordinal()
    failed = 0
    for n in (1, -1, 2, 11, -13, 25, 120, -1200):
        days = [datetime.date.fromordinal(rng.randint(first, last)) for _ in range(500)]
        days += [datetime.date(2024, 1, 31), datetime.date(2023, 3, 31), datetime.date(2000, 2, 29)]
        failed += compare(f"add {n:+d}m --clamp", days, datelib(["add", f"{n:+d}m", "--clamp"], [iso(d) for d in days]),
                          [iso(d + relativedelta(months=n)) for d in days])
    for _ in range(20):
        start = datetime.date.fromordinal(rng.randint(first, last))
        ends = [datetime.date.fromordinal(start.toordinal() + rng.randint(-40000, 40000))
                for _ in range(200)]
        ends += [start, start + datetime.timedelta(days=1)]
        expected = []
        for e in ends:
            r = relativedelta(e, start)
            sign = "-" if e < start else "+"
            expected.append(f"{sign}{abs(r.years)}y {sign}{abs(r.months)}m {sign}{abs(r.days)}d")
        failed += compare(f"diff {start} --years --clamp", ends,
                          datelib(["diff", iso(start), "--years", "--clamp"], [iso(e) for e in ends]), expected)
    return failed


if __name__ == "__main__":
    kind = sys.argv[2]
    if kind == "easter":
        failed = check_easter()
    elif kind == "convert":
        failed = check_convert(int(sys.argv[3]))
    else:
        failed = check_months()
    sys.exit(1 if failed else 0)
