"""Text by a pattern: Calendar.format against strftime, and format_array against format."""

import datetime

import numpy as np
import pytest

import datelib

GB = datelib.Calendar.region("GB")
ENGLAND = GB.with_year_start((3, 25), 1751)
# Every date letter of strftime, with flags and widths.
STRFTIME = "%Y %C %y %G %g %m %d %e %j %B %b %h %A %a %u %w %U %W %V %F %D %% %-d %_m %4Y %10B"


def test_gregorian_format_agrees_with_strftime():
    for ordinal in range(datetime.date(1000, 1, 1).toordinal(), datetime.date(9999, 12, 31).toordinal(), 89):
        py = datetime.date.fromordinal(ordinal)
        jdn = ordinal + 1721425
        assert datelib.Calendar.gregorian().format(jdn, STRFTIME) == py.strftime(STRFTIME), py


@pytest.mark.parametrize(
    "cal, jdn, pattern, text",
    [
        (GB, 2361222, "%a %-d %b %Y", "Thu 14 Sep 1752"),
        (GB, 2361221, "%A, %B %-d, %Y", "Wednesday, September 2, 1752"),
        (datelib.Calendar.julian(), 1705426, "%-d %B %L", "15 March 44 B.C.E."),
        (ENGLAND, 2353712, "%-d %B %Q", "11 February 1731/32"),
        (datelib.Calendar.julian(), 2299160, "%F (%J)", "1582-10-04 (2299160)"),
        (GB, 2361222, "jour %-d, « %B »", "jour 14, « September »"),
    ],
)
def test_format_in_a_calendar(cal, jdn, pattern, text):
    assert cal.format(jdn, pattern) == text


@pytest.mark.parametrize("cal", [GB, ENGLAND, datelib.Calendar.swedish()], ids=repr)
@pytest.mark.parametrize("pattern", ["%F", "%A %-d %B %Q", "«%J»", "", "%1000Y"])
def test_format_array_is_format_for_every_element(cal, pattern):
    jdns = np.concatenate([np.arange(2342000, 2362000, 7), [-(2**31), 2**31 - 1]])
    got = datelib.format_array(jdns, pattern, cal)
    assert got.shape == jdns.shape and got.dtype.kind == "U"
    assert got.tolist() == [cal.format(int(j), pattern) for j in jdns]


def test_format_array_takes_shapes_and_datetime64():
    days = np.array([["1752-09-14", "2000-01-01"], ["1582-10-15", "1970-01-01"]], dtype="datetime64[D]")
    got = datelib.format_array(days, "%F", datelib.Calendar.gregorian())
    assert got.tolist() == [["1752-09-14", "2000-01-01"], ["1582-10-15", "1970-01-01"]]
    assert got.dtype == np.dtype("<U10")
    assert datelib.format_array(np.array([], dtype=np.int32), "%F", GB).shape == (0,)
    assert datelib.format_array(np.int64(2361222), "%d", GB).tolist() == "14"
    with pytest.raises(OverflowError, match=r"jdns\[1\]"):
        datelib.format_array(np.array([0, 2**40]), "%F", GB)
    with pytest.raises(ValueError, match="NaT"):
        datelib.format_array(np.array(["NaT"], dtype="datetime64[D]"), "%F", GB)


ROUND_TRIP = ["%F", "%A, %B %-d, %Y", "%-d %b %L", "%j %Y", "%d.%m.%Y %N", "%J"]


@pytest.mark.parametrize("cal", [GB, ENGLAND, datelib.Calendar.julian(), datelib.Calendar.swedish()], ids=repr)
def test_parse_reads_back_what_format_and_text_write(cal):
    jdns = list(range(2340000, 2365000, 29)) + [1705426, 0, 5373484]
    for jdn in jdns:
        assert cal.parse(cal.text(jdn)) == jdn
        for pattern in ROUND_TRIP:
            assert cal.parse(cal.format(jdn, pattern), pattern) == jdn, (jdn, pattern)


def test_gregorian_parse_agrees_with_strptime():
    pattern = "%d %B %Y (%a)"
    for ordinal in range(datetime.date(1000, 1, 1).toordinal(), datetime.date(9999, 12, 31).toordinal(), 997):
        text = datetime.date.fromordinal(ordinal).strftime(pattern)
        expected = datetime.datetime.strptime(text, pattern).date().toordinal() + 1721425
        assert datelib.Calendar.gregorian().parse(text, pattern) == expected, text


@pytest.mark.parametrize(
    "cal, text, jdn",
    [
        (datelib.Calendar.gregorian(), "Sunday, October 14, 1066", 2110701 - 6),
        (datelib.Calendar.julian(), "Saturday, October 14, 1066", 2110701),
        (GB, "Wednesday, September 2, 1752", 2361221),
        (ENGLAND, "February 11, 1731/32", 2353712),
        (GB, "1752-W37-4", 2361222),  # ISO week and ordinal dates, of the proleptic Gregorian
        (GB, "1752-258", 2361222),
        (datelib.Calendar.julian(), "15 March 44 B.C.E.", 1705426),
    ],
)
def test_parse_in_a_calendar(cal, text, jdn):
    assert cal.parse(text) == jdn


@pytest.mark.parametrize(
    "cal, text, pattern, reason",
    [
        (GB, "September 5, 1752", None, "reform_gap"),
        (ENGLAND, "February 11, 1731/33", None, "dual_year_mismatch"),
        (datelib.Calendar.gregorian(), "2/29/1900", None, "day_not_in_month"),
        (datelib.Calendar.julian(), "Sunday, October 14, 1066", None, "weekday_mismatch"),
        (GB, "14 September", "%d %B", "no_single_day"),
        (GB, "2361222 1752-09-15", "%J %F", "fields_disagree"),
        (GB, "1752-09-14 and more", None, "trailing_text"),
        (GB, "2010-W53-1", None, "week_not_in_year"),
    ],
)
def test_parse_refusals_say_why(cal, text, pattern, reason):
    with pytest.raises(datelib.ParseError) as info:
        cal.parse(text, pattern)
    assert info.value.reason == reason


# A week the year lacks (2010 has 52 ISO weeks) is refused where its number begins, a day past
# the year's end where the day of the year begins.
@pytest.mark.parametrize(
    "text, pattern, reason, offset",
    [
        ("2010-W53-1", None, "week_not_in_year", 6),
        ("2010 W53 1", "%G W%V %u", "week_not_in_year", 6),
        ("1991-366", None, "day_not_in_month", 5),
        ("366 1991", "%j %Y", "day_not_in_month", 0),
    ],
)
def test_parse_refusals_say_where(text, pattern, reason, offset):
    with pytest.raises(datelib.ParseError) as info:
        datelib.Calendar.gregorian().parse(text, pattern)
    assert (info.value.reason, info.value.offset) == (reason, offset)


def test_parse_array_is_parse_for_every_element():
    jdns = np.arange(2340000, 2365000, 13)
    for pattern in [None] + ROUND_TRIP:
        texts = datelib.format_array(jdns, pattern or "%A, %B %-d, %Q", ENGLAND)
        got = datelib.parse_array(texts, ENGLAND, pattern=pattern)
        assert np.array_equal(got, jdns), pattern
    mixed = ["1752-09-14", "September 5, 1752", "", "Thursday, 14 September 1752", "14 Sep 1752"]
    expected = []
    for t in mixed:
        try:
            expected.append(GB.parse(t))
        except datelib.ParseError:
            expected.append(datelib.MISSING)
    assert datelib.parse_array(mixed, GB).tolist() == expected
    assert datelib.parse_array(np.array(mixed, dtype="S"), GB).tolist() == expected
    assert datelib.parse_array(np.array(mixed, dtype=object), GB).tolist() == expected
    assert datelib.parse_array(np.array(mixed[:4]).reshape(2, 2), GB).shape == (2, 2)


def test_parse_array_of_a_pandas_column_with_missing_values():
    pd = pytest.importorskip("pandas")
    column = pd.Series(["11 February 1731/32", None, float("nan"), "March 25, 1732"])
    got = datelib.parse_array(column, ENGLAND)
    assert got.tolist() == [2353712, datelib.MISSING, datelib.MISSING, ENGLAND.parse("March 25, 1732")]


def test_parse_array_errors():
    with pytest.raises(datelib.ParseError, match=r"texts\[1\]") as info:
        datelib.parse_array(["1752-09-14", "September 5, 1752"], GB, errors="raise")
    assert (info.value.reason, info.value.offset) == ("reform_gap", 10)
    with pytest.raises(ValueError, match=r"texts\[0\]: no text"):
        datelib.parse_array(np.array([None], dtype=object), GB, errors="raise")
    with pytest.raises(ValueError, match="missing"):
        datelib.parse_array(["1752-09-14"], GB, errors="ignore")
    with pytest.raises(TypeError, match=r"texts\[1\]"):
        datelib.parse_array(np.array(["1752-09-14", 5], dtype=object), GB)
    with pytest.raises(TypeError):
        datelib.parse_array(np.arange(3), GB)
