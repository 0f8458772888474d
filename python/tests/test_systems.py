"""datelib.System and the Maya counts: the systems' members against convertdate, their values'
habits, and the array conversions in a system."""

import pickle

import numpy as np
import pytest
from convertdate import armenian, coptic, french_republican, hebrew, indian_civil, islamic, mayan, persian

import datelib

System = datelib.System

# The systems convertdate has and agrees with the library on over years 1 to 9999 (its Persian
# calendar is astronomical and its French Republican one proleptic by another rule; the library's
# own tests take those up against ICU and the published years).
ORACLES = {
    "hebrew": hebrew,
    "islamic-civil": islamic,
    "coptic": coptic,
    "indian": indian_civil,
    "armenian": armenian,
}


@pytest.mark.parametrize("name", sorted(ORACLES))
def test_systems_agree_with_convertdate(name):
    s, oracle = System.named(name), ORACLES[name]
    checked = 0
    for jdn in range(1721426, 5373485, 61):  # every 61st day of years 1 to 9999
        try:
            expected = tuple(oracle.from_jd(jdn - 0.5))
        except ValueError:  # convertdate's Armenian calendar starts in 552
            continue
        assert s.civil(jdn) == expected, jdn
        assert s.jdn(*expected) == jdn
        checked += 1
    assert checked > 50000


def test_every_system_is_named_and_listed():
    names = [s.name for s in datelib.systems()]
    assert names[:3] == ["julian", "gregorian", "hebrew"] and len(names) == len(set(names)) == 17
    for s in datelib.systems():
        assert System.named(s.name) == s
        assert repr(s) == f"datelib.System.named('{s.name}')"
        assert eval(repr(s), {"datelib": datelib}) == s and pickle.loads(pickle.dumps(s)) == s
        # Every system converts back, and labels the next day after the last one.
        years, months, days = datelib.civil_array(np.arange(2451545, 2451545 + 800), s)
        assert np.array_equal(datelib.jdn_array(years, months, days, s), np.arange(2451545, 2451545 + 800))
    assert System.named("french-republican:madler").name == "french-republican:madler"
    assert System.named("french-republican") != System.named("french-republican:madler")
    assert len({System.named("hebrew"), System.named("hebrew"), System.named("persian")}) == 2
    with pytest.raises(ValueError, match="hebrew"):  # the message lists the names
        System.named("klingon")


def test_members():
    h = System.named("hebrew")
    assert (h.civil(2460424), h.text(2460424), h.era) == ((5784, 1, 15), "15 Nisan 5784 A.M.", "A.M.")
    assert (h.months_in_year(5784), h.days_in_year(5784), h.is_leap_year(5784)) == (13, 383, True)
    assert (h.days_in_month(5784, 13), h.days_in_month(5785, 13), h.days_in_month(5785, 300)) == (29, 0, 0)
    assert (h.month_name(5784, 12), h.month_name(5784, 13), h.month_name(5785, 12)) == ("Adar I", "Adar II", "Adar")
    assert h.month_name(5785, 13) is None
    assert h.jdn(5785, 13, 1) is None and h.jdn(5785, 400, 1) is None
    assert System.named("islamic-civil").epoch == 1948440
    assert System.named("persian").jdn(1403, 1, 1) == 2460390
    assert System.named("french-republican").text(2380000) == "23 Pluviôse an XII"
    assert isinstance(h.rule, str) and h.rule
    with pytest.raises(OverflowError):
        h.civil(2**31)


def test_array_conversions_in_a_system_are_its_scalar_ones():
    h = System.named("hebrew")
    jdns = np.random.default_rng(5).integers(-(2**31), 2**31, 5000)
    years, months, days = datelib.civil_array(jdns, h)
    assert [tuple(h.civil(int(j))) for j in jdns] == list(zip(years.tolist(), months.tolist(), days.tolist()))
    got = datelib.jdn_array(5784, np.arange(0, 15), 30, h)
    expected = [h.jdn(5784, m, 30) for m in range(0, 15)]
    assert got.tolist() == [datelib.MISSING if e is None else e for e in expected]


def test_maya_counts_agree_with_convertdate():
    # convertdate spells the names in today's orthography (K'ank'in, Ajaw), the library as
    # Calendrical Calculations does (Kankin, Ahau): the numbers agree, and the names are a renaming.
    haab_names, tzolkin_names = {}, {}
    for jdn in range(584283, 2816788, 409):
        assert tuple(datelib.maya_long_count(jdn)) == mayan.from_jd(jdn - 0.5)
        assert datelib.from_maya_long_count(*datelib.maya_long_count(jdn)) == jdn
        (day, month), (their_day, their_month) = datelib.haab(jdn), mayan.to_haab(jdn - 0.5)
        (number, name), (their_number, their_name) = datelib.tzolkin(jdn), mayan.to_tzolkin(jdn - 0.5)
        assert (day, number) == (their_day, their_number)
        assert haab_names.setdefault(their_month, month) == month
        assert tzolkin_names.setdefault(their_name, name) == name
    assert len(set(haab_names.values())) == len(haab_names) == 19
    assert len(set(tzolkin_names.values())) == len(tzolkin_names) == 20
    assert datelib.maya_long_count(2456283) == datelib.MayaLongCount(13, 0, 0, 0, 0)
    assert datelib.maya_long_count(2456285, correlation=584285) == (13, 0, 0, 0, 0)
    assert (datelib.haab(2456283), datelib.tzolkin(2456283)) == ((3, "Kankin"), (4, "Ahau"))
    assert datelib.from_maya_long_count(13, 20, 0, 0, 0) is None


def test_local_date():
    gb = datelib.Calendar.region("GB")
    assert datelib.local_date(2302452, gb) == ("julian", (1591, 10, 9))
    assert datelib.local_date(2302452, datelib.Calendar.gregorian()) == ("gregorian", (1591, 10, 19))


def test_format_on_a_systems_labels():
    h = System.named("hebrew")
    assert h.format(2460424, "%A %-d %B %Y %N") == "Tuesday 15 Nisan 5784 A.M."
    fr = System.named("french-republican")
    jdns = np.arange(2380000, 2380400, 3)
    for pattern in ("%-d %B %Y", "%F %N"):
        got = datelib.format_array(jdns, pattern, fr)
        assert got.tolist() == [fr.format(int(j), pattern) for j in jdns]
    assert "Pluviôse" in datelib.format_array(np.array([2380000]), "%B", fr)[0]


@pytest.mark.parametrize("name", [s.name for s in datelib.systems()])
def test_parse_reads_back_what_text_and_format_write(name):
    s = System.named(name)
    patterns = ["%A %-d %b %Y %N", "%Y %j %N", "%J"]
    if name != "japanese":  # its years are an era's only beside the era's name
        patterns += ["%-d %B %L", "%F"]
    for jdn in list(range(2340000, 2470000, 97)) + [0, 2**31 - 400, -(2**31) + 400]:
        assert s.parse(s.text(jdn)) == jdn, (jdn, s.text(jdn))
        for pattern in patterns:
            assert s.parse(s.format(jdn, pattern), pattern) == jdn, (jdn, pattern)


# convertdate's month names, in the order of its month numbers (Hebrew: Nisan 1 ... Adar 12,
# Adar Bet 13 as the library numbers them; Coptic and Armenian with the epagomenal days as 13).
# Its Islamic names of the fourth to sixth months end in a comma, a slip of its table: the
# names are read without it.
NAMED = {
    "hebrew": (hebrew.MONTHS, 5784),
    "islamic-civil": (islamic.MONTHS, 1445),
    "persian": (persian.MONTHS, 1403),
    "coptic": (coptic.MONTHS, 1740),
    "armenian": (armenian.MONTHS, 1473),
    "french-republican": (french_republican.MONTHS, 232),
    "indian": (indian_civil.MONTHS, 1946),
}


@pytest.mark.parametrize("name", sorted(NAMED))
def test_parse_reads_convertdates_month_names(name):
    s = System.named(name)
    months, year = NAMED[name]
    assert len(months) == s.months_in_year(year)
    for number, month in enumerate(months, start=1):
        text = f"1 {month.rstrip(',')} {year}"
        assert s.civil(s.parse(text)) == (year, number, 1), text


@pytest.mark.parametrize(
    "name, text, reason, offset",
    [
        ("hebrew", "30 Adar 5785", "day_not_in_month", 0),
        ("hebrew", "1 Adar II 5785", "month_out_of_range", 2),
        ("french-republican", "1 Brumaire an XIIII", "bad_number", 14),
        ("japanese", "1 January Reiwa 1", "fields_disagree", 0),
        ("armenian", "1 Nawasard 1473 A.H.", "trailing_text", 16),
    ],
)
def test_system_parse_refusals_say_why(name, text, reason, offset):
    with pytest.raises(datelib.ParseError) as info:
        System.named(name).parse(text)
    assert (info.value.reason, info.value.offset) == (reason, offset)


def test_parse_array_in_a_system():
    fr = System.named("french-republican")
    jdns = np.arange(2375840, 2380700, 7)
    for pattern in (None, "%-d %B %N %Y", "%F"):
        texts = [fr.text(int(j)) for j in jdns] if pattern is None else datelib.format_array(jdns, pattern, fr)
        assert np.array_equal(datelib.parse_array(texts, fr, pattern=pattern), jdns), pattern
    got = datelib.parse_array(["18 Brumaire an VIII", "6 Sansculottides an II", None], fr)
    assert got.tolist() == [2378444, datelib.MISSING, datelib.MISSING]
    with pytest.raises(datelib.ParseError, match=r"texts\[1\]") as info:
        datelib.parse_array(["18 Brumaire an VIII", "6 Sansculottides an II"], fr, errors="raise")
    assert info.value.reason == "day_not_in_month"
