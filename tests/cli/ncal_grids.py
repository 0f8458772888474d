#!/usr/bin/python3
"""The month grids of `datelib cal` against ncal (Debian package ncal) and Python's calendar module.

    ncal_grids.py DATELIB regions
        For every region that `ncal -p` lists: the month of its last Julian day and the month
        after it, day by day (each day's weekday and week), against `ncal -h -s CODE MONTH YEAR`,
        whose vertical layout shows the reform's gap.
    ncal_grids.py DATELIB years FIRST LAST STEP [EXTRA...]
        Every STEP-th year from FIRST to LAST, and the EXTRA years, every month day by day: the
        default calendar against `ncal -h -s IT YEAR`, --julian against `ncal -J -h YEAR`, and
        --gregorian against Python's proleptic Gregorian calendar.monthdayscalendar.

ncal's vertical layout is the oracle: its -b layout, the one datelib writes, shows October 1582
in Italy without its gap and puts the days of other years on other weekdays with -s or -J.
"""
import calendar
import concurrent.futures
import re
import subprocess
import sys

DATELIB = sys.argv[1]


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited with {done.returncode}: {done.stderr}")
    return done.stdout


def horizontal_days(grid_lines):
    """(day, weekday, week) of each day of a cal-style block: weekday 0 is Sunday."""
    days = []
    for week, line in enumerate(grid_lines):
        for weekday in range(7):
            cell = line[3 * weekday:3 * weekday + 2].strip()
            if cell:
                days.append((int(cell), weekday, week))
    return sorted(days)


def vertical_days(lines, start=2):
    """The same from ncal's vertical layout: a weekday a line, a week a column of 3, six weeks
    from column `start` on."""
    days = []
    for weekday, line in enumerate(lines):
        for week in range(6):
            cell = line[start + 3 * week:start + 3 * week + 3].strip()
            if cell:
                days.append((int(cell), weekday, week))
    return sorted(days)


def vertical_year(text):
    """The twelve months of ncal's vertical year: four across, 18 columns each."""
    lines = text.split("\n")
    months = []
    for row in range(3):
        weekdays = lines[2 + 9 * row:9 + 9 * row]
        months += [vertical_days(weekdays, 2 + 18 * column) for column in range(4)]
    return months


def check_regions():
    listing = run("ncal", "-p")
    regions = re.findall(r"\*?([A-Z]{2}) .*?(\d{4})-(\d\d)-\d\d", listing)
    if len(regions) < 30:
        sys.exit(f"ncal -p lists only {len(regions)} regions:\n{listing}")
    failures = 0
    for code, year, month in regions:
        y, m = int(year), int(month)
        for yy, mm in ((y, m), (y + m // 12, m % 12 + 1)):
            ours = horizontal_days(run(DATELIB, "cal", str(mm), str(yy), "--region", code).split("\n")[2:8])
            theirs = vertical_days(run("ncal", "-h", "-s", code, str(mm), str(yy)).split("\n")[1:8])
            if ours != theirs:
                failures += 1
                print(f"FAIL: {code} {mm}/{yy}: datelib {ours}\n  ncal {theirs}")
    print(f"regions: {len(regions)} regions, {2 * len(regions)} months, {failures} differ")
    return failures


def month_blocks(year_text):
    """The twelve 6-week blocks of a year laid out three across."""
    lines = year_text.split("\n")
    blocks = []
    for row in range(4):
        first = 1 + row * 9  # the year line, then 8 lines and an empty one for each row
        weeks = lines[first + 2:first + 8]
        for column in range(3):
            blocks.append([w[22 * column:22 * column + 20] for w in weeks])
    return blocks


def check_year(year):
    python = calendar.Calendar(firstweekday=6)
    oracles = {
        "": vertical_year(run("ncal", "-h", "-s", "IT", str(year))),
        "--julian": vertical_year(run("ncal", "-J", "-h", str(year))),
        "--gregorian": [sorted((d, wd, w) for w, week in enumerate(python.monthdayscalendar(year, m))
                               for wd, d in enumerate(week) if d) for m in range(1, 13)],
    }
    failures = []
    for option, expected in oracles.items():
        blocks = month_blocks(run(DATELIB, "cal", str(year), *([option] if option else [])))
        for month in range(1, 13):
            if horizontal_days(blocks[month - 1]) != expected[month - 1]:
                failures.append(f"{month}/{year} {option or '(default)'}: differs from the oracle")
    return failures


def check_years(first, last, step, extra):
    years = sorted(set(range(first, last + 1, step)) | set(extra))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(check_year, years))
    failures = [f for r in results for f in r]
    for f in failures[:20]:
        print("FAIL:", f)
    print(f"years: {len(years)} years from {years[0]} to {years[-1]}, 3 calendars, {len(failures)} differ")
    return len(failures)


if __name__ == "__main__":
    if sys.argv[2] == "regions":
        failed = check_regions()
    else:
        failed = check_years(int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]),
                             [int(y) for y in sys.argv[6:]])
    sys.exit(1 if failed else 0)
