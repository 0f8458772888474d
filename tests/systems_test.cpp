// The calendar systems: their published anchors (epochs, the French Republic's years as kept,
// the ends of the Umm al-Qura tables, the Japanese eras from Meiji 6, the Persian leap years of
// 1206 to 1498 A.P.), the structure of their years, names, the Maya counts, the calendar of a
// place, and every day of a few centuries and of both ends of the 32-bit range converting back
// to itself.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/systems.h>

namespace {

using datelib::Calendar;
using datelib::CivilDate;
using datelib::FrenchRule;
using datelib::Rule;
using datelib::System;
using datelib::SystemId;

constexpr System kJulian = System::of(SystemId::julian);
constexpr System kGregorian = System::of(SystemId::gregorian);

constexpr std::int32_t gregorian(std::int32_t y, unsigned m, unsigned d) {
    return *kGregorian.jdn(
        CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)});
}
constexpr std::int32_t julian(std::int32_t y, unsigned m, unsigned d) {
    return *kJulian.jdn(CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)});
}

std::string show(CivilDate c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

// The conversions are constant expressions.
static_assert(System::named("persian")->jdn({1403, 1, 1}) == 2460390);
static_assert(System::of(SystemId::hebrew).civil(2460424) == CivilDate{5784, 1, 15});
static_assert(datelib::mayaLongCount(2456283) == datelib::MayaLongCount{13, 0, 0, 0, 0});
static_assert(datelib::localDate(2302452, Calendar::reform(2361222)).rule == Rule::julian);

// Published days of each system, in the Julian or Gregorian calendar of their sources.
struct Anchor {
    const char* what;
    System system;
    CivilDate date;
    std::int32_t jdn;
};

const std::vector<Anchor>& anchors() {
    static const std::vector<Anchor> kAnchors = {
        // Epochs.
        {"1 Tishri 1 A.M., Monday, October 7, 3761 B.C.E.",
         System::of(SystemId::hebrew),
         {1, 7, 1},
         julian(-3760, 10, 7)},
        {"1 Muharram 1 A.H., Friday, July 16, 622",
         System::of(SystemId::islamicCivil),
         {1, 1, 1},
         julian(622, 7, 16)},
        {"1 Muharram 1 A.H., Thursday, July 15, 622",
         System::of(SystemId::islamicTbla),
         {1, 1, 1},
         julian(622, 7, 15)},
        {"1 Thout 1 A.M., August 29, 284",
         System::of(SystemId::coptic),
         {1, 1, 1},
         julian(284, 8, 29)},
        {"1 Meskerem 1 E.E., August 29, 8",
         System::of(SystemId::ethiopic),
         {1, 1, 1},
         julian(8, 8, 29)},
        {"1 Meskerem 5501 A.A., the same day",
         System::of(SystemId::ethiopicAmeteAlem),
         {5501, 1, 1},
         julian(8, 8, 29)},
        {"1 Meskerem 1 A.A., 5500 years before",
         System::of(SystemId::ethiopicAmeteAlem),
         {1, 1, 1},
         julian(8, 8, 29) - 5500 * 365 - 1375},
        {"1 Chaitra 1 Saka, March 22, 79",
         System::of(SystemId::indian),
         {1, 1, 1},
         gregorian(79, 3, 22)},
        {"1 Nawasard 1, July 11, 552",
         System::of(SystemId::armenian),
         {1, 1, 1},
         julian(552, 7, 11)},
        {"1 September 1 A.M., 5509 B.C.E.",
         System::of(SystemId::byzantine),
         {1, 9, 1},
         julian(-5508, 9, 1)},
        {"1 January 1 Minguo, 1912", System::of(SystemId::roc), {1, 1, 1}, gregorian(1912, 1, 1)},
        {"1 January 2567 B.E., 2024",
         System::of(SystemId::buddhist),
         {2567, 1, 1},
         gregorian(2024, 1, 1)},
        {"1 Vendémiaire I, September 22, 1792",
         System::of(SystemId::frenchRepublican),
         {1, 1, 1},
         gregorian(1792, 9, 22)},
        // Days of the present.
        {"15 Nisan 5784, April 23, 2024",
         System::of(SystemId::hebrew),
         {5784, 1, 15},
         gregorian(2024, 4, 23)},
        {"1 Tishri 5785, October 3, 2024",
         System::of(SystemId::hebrew),
         {5785, 7, 1},
         gregorian(2024, 10, 3)},
        {"1 Tishri 5807, October 1, 2046 (ICU 72: October 2)",
         System::of(SystemId::hebrew),
         {5807, 7, 1},
         gregorian(2046, 10, 1)},
        {"1 Adar II 5784, March 11, 2024",
         System::of(SystemId::hebrew),
         {5784, 13, 1},
         gregorian(2024, 3, 11)},
        {"1 Ramadan 1445 (Umm al-Qura), March 11, 2024",
         System::of(SystemId::islamicUmalqura),
         {1445, 9, 1},
         gregorian(2024, 3, 11)},
        {"1 Muharram 1446 (Umm al-Qura), July 7, 2024",
         System::of(SystemId::islamicUmalqura),
         {1446, 1, 1},
         gregorian(2024, 7, 7)},
        {"1 Muharram 1446 (civil), July 8, 2024",
         System::of(SystemId::islamicCivil),
         {1446, 1, 1},
         gregorian(2024, 7, 8)},
        {"1 Muharram 1000 (civil), October 19, 1591",
         System::of(SystemId::islamicCivil),
         {1000, 1, 1},
         gregorian(1591, 10, 19)},
        {"1 Farvardin 1403, March 20, 2024",
         System::of(SystemId::persian),
         {1403, 1, 1},
         gregorian(2024, 3, 20)},
        {"1 Farvardin 1404, March 21, 2025",
         System::of(SystemId::persian),
         {1404, 1, 1},
         gregorian(2025, 3, 21)},
        {"1 Thout 1741, September 11, 2024",
         System::of(SystemId::coptic),
         {1741, 1, 1},
         gregorian(2024, 9, 11)},
        {"1 Meskerem 2017, September 11, 2024",
         System::of(SystemId::ethiopic),
         {2017, 1, 1},
         gregorian(2024, 9, 11)},
        {"1 Chaitra 1946, March 21, 2024 (a leap year)",
         System::of(SystemId::indian),
         {1946, 1, 1},
         gregorian(2024, 3, 21)},
        {"1 Chaitra 1945, March 22, 2023",
         System::of(SystemId::indian),
         {1945, 1, 1},
         gregorian(2023, 3, 22)},
        {"1 September 7533 A.M., 2024 (Julian)",
         System::of(SystemId::byzantine),
         {7533, 9, 1},
         julian(2024, 9, 1)},
        {"31 August 7533 A.M., 2025 (Julian)",
         System::of(SystemId::byzantine),
         {7533, 8, 31},
         julian(2025, 8, 31)},
        // The ends of the Umm al-Qura tables.
        {"1 Muharram 1300, November 12, 1882",
         System::of(SystemId::islamicUmalqura),
         {1300, 1, 1},
         gregorian(1882, 11, 12)},
        {"1 Muharram 1600, December 7, 2173",
         System::of(SystemId::islamicUmalqura),
         {1600, 1, 1},
         gregorian(2173, 12, 7)},
        {"30 Dhu al-Hijja 1600, November 25, 2174",
         System::of(SystemId::islamicUmalqura),
         {1600, 12, 30},
         gregorian(2174, 11, 25)},
        {"1 Muharram 1601, tabular again",
         System::of(SystemId::islamicUmalqura),
         {1601, 1, 1},
         gregorian(2174, 11, 26)},
        // The French Republic's days, and the rules' year XX as convertdate documents them.
        {"9 Thermidor II, July 27, 1794",
         System::of(SystemId::frenchRepublican),
         {2, 11, 9},
         gregorian(1794, 7, 27)},
        {"18 Brumaire VIII, November 9, 1799",
         System::of(SystemId::frenchRepublican),
         {8, 2, 18},
         gregorian(1799, 11, 9)},
        {"10 Nivôse XIV, December 31, 1805",
         System::of(SystemId::frenchRepublican),
         {14, 4, 10},
         gregorian(1805, 12, 31)},
        {"1 Vendémiaire XX (romme), September 23, 1811",
         System::of(SystemId::frenchRepublican, FrenchRule::romme),
         {20, 1, 1},
         gregorian(1811, 9, 23)},
        {"1 Vendémiaire XX (continuous), September 24, 1811",
         System::of(SystemId::frenchRepublican, FrenchRule::continuous),
         {20, 1, 1},
         gregorian(1811, 9, 24)},
        {"1 Vendémiaire XX (madler), September 23, 1811",
         System::of(SystemId::frenchRepublican, FrenchRule::madler),
         {20, 1, 1},
         gregorian(1811, 9, 23)},
        // Japan's eras from its Gregorian calendar on.
        {"Meiji 6, January 1, 1873", System::of(SystemId::japanese), {1873, 1, 1}, 2405160},
    };
    return kAnchors;
}

TEST(Systems, PublishedAnchorsBothWays) {
    for (const Anchor& a : anchors()) {
        EXPECT_EQ(a.system.jdn(a.date), a.jdn) << a.what;
        EXPECT_EQ(a.system.civil(a.jdn), a.date) << a.what << ": " << show(a.system.civil(a.jdn));
    }
}

TEST(Systems, EpochOfEachSystemIsItsFirstDayOfYearOne) {
    for (const datelib::SystemInfo& info : System::all()) {
        const System s = System::of(info.id);
        const std::uint8_t first_month = info.id == SystemId::hebrew      ? 7
                                         : info.id == SystemId::byzantine ? 9
                                                                          : 1;
        const std::int32_t year = info.id == SystemId::japanese ? 1873 : 1;
        EXPECT_EQ(s.jdn({year, first_month, 1}), info.epoch) << info.name;
        EXPECT_EQ(s.civil(info.epoch - 1).year, year - 1) << info.name;
    }
}

// The years the French Republic kept: 1 Vendémiaire of each, as the decrees fixed them, and the
// sextile years III, VII, XI, whatever the rule chosen for the years after them.
TEST(Systems, FrenchRepublicanYearsAsKept) {
    const std::int32_t first[] = {
        gregorian(1792, 9, 22), gregorian(1793, 9, 22), gregorian(1794, 9, 22),
        gregorian(1795, 9, 23), gregorian(1796, 9, 22), gregorian(1797, 9, 22),
        gregorian(1798, 9, 22), gregorian(1799, 9, 23), gregorian(1800, 9, 23),
        gregorian(1801, 9, 23), gregorian(1802, 9, 23), gregorian(1803, 9, 24),
        gregorian(1804, 9, 23), gregorian(1805, 9, 23)};
    for (FrenchRule rule : {FrenchRule::romme, FrenchRule::continuous, FrenchRule::madler}) {
        const System s = System::of(SystemId::frenchRepublican, rule);
        for (std::int32_t year = 1; year <= 14; ++year) {
            EXPECT_EQ(s.jdn({year, 1, 1}), first[year - 1]) << "year " << year;
            EXPECT_EQ(s.isLeapYear(year), year == 3 || year == 7 || year == 11) << "year " << year;
            EXPECT_EQ(s.daysInMonth(year, 13), s.isLeapYear(year) ? 6u : 5u);
        }
    }
}

// The rules after XIV, in convertdate's words: Romme's XVI, XX ... with 100, 200, 300 common
// and 400 leap; the concordances' XV, XIX ...; von Mädler's XV, then XX, XXIV ... with 128
// and 256 common.
TEST(Systems, FrenchRepublicanRulesAfterTheYearsKept) {
    struct Case {
        FrenchRule rule;
        std::vector<std::int32_t> leap, common;
    };
    const Case cases[] = {
        {FrenchRule::romme, {16, 20, 96, 104, 400, 800}, {15, 19, 100, 200, 300, 4000, 0}},
        {FrenchRule::continuous, {15, 19, 23, 99, 399, 3999, -1}, {16, 20, 100, 400, 0}},
        {FrenchRule::madler, {15, 20, 24, 124, 132, 252}, {16, 19, 128, 256, 384, 0}},
    };
    for (const Case& c : cases) {
        const System s = System::of(SystemId::frenchRepublican, c.rule);
        for (std::int32_t y : c.leap) EXPECT_TRUE(s.isLeapYear(y)) << s.name() << " " << y;
        for (std::int32_t y : c.common) EXPECT_FALSE(s.isLeapYear(y)) << s.name() << " " << y;
    }
}

// The Umm al-Qura table's years: the days of each year are its months' days, and the table
// joins the tabular years on both sides without a gap or an overlap.
TEST(Systems, UmmAlQuraTableJoinsTheTabularYears) {
    const System uq = System::of(SystemId::islamicUmalqura);
    const System civil = System::of(SystemId::islamicCivil);
    EXPECT_EQ(uq.jdn({1300, 1, 1}), civil.jdn({1300, 1, 1}));
    EXPECT_EQ(uq.jdn({1601, 1, 1}), civil.jdn({1601, 1, 1}));
    EXPECT_EQ(uq.jdn({1299, 12, 29}), *uq.jdn({1300, 1, 1}) - 1);
    EXPECT_EQ(uq.civil(*uq.jdn({1601, 1, 1}) - 1), (CivilDate{1600, 12, 30}));
    // Inside the table the months follow Saudi Arabia's, not the tabular ones.
    EXPECT_EQ(*uq.jdn({1446, 1, 1}) + 1, civil.jdn({1446, 1, 1}));
    EXPECT_EQ(uq.daysInYear(1445), 354);
    EXPECT_EQ(civil.daysInYear(1445), 355);
    // A table year of 355 days is a leap year of the table, whatever the tabular rule says.
    EXPECT_TRUE(uq.isLeapYear(1441));
    EXPECT_EQ(uq.daysInYear(1441), 355);
    EXPECT_FALSE(civil.isLeapYear(1441));
    EXPECT_FALSE(uq.isLeapYear(1445));
}

// The Persian 33-year rule against the leap years of the astronomical calendar (Nowruz on the
// day of the March equinox at 52.5° E, before noon), 1206 to 1498 A.P. as convertdate's
// equinox computation gives them: the rule agrees but for six years of the 19th century, each
// a leap year one year later than the equinox made it.
TEST(Systems, PersianLeapYearsAgainstTheAstronomicalCalendar) {
    const std::vector<std::int32_t> astronomical = {
        1210, 1214, 1218, 1222, 1226, 1230, 1234, 1238, 1242, 1247, 1251, 1254, 1258, 1263, 1266,
        1270, 1275, 1280, 1284, 1288, 1292, 1296, 1300, 1304, 1309, 1313, 1317, 1321, 1325, 1329,
        1333, 1337, 1342, 1346, 1350, 1354, 1358, 1362, 1366, 1370, 1375, 1379, 1383, 1387, 1391,
        1395, 1399, 1403, 1408, 1412, 1416, 1420, 1424, 1428, 1432, 1436, 1441, 1445, 1449, 1453,
        1457, 1461, 1465, 1469, 1474, 1478, 1482, 1486, 1490, 1494, 1498};
    const std::vector<std::pair<std::int32_t, std::int32_t>> moved = {
        {1242, 1243}, {1254, 1255}, {1258, 1259}, {1266, 1267}, {1270, 1271}, {1275, 1276}};
    const System persian = System::of(SystemId::persian);
    std::vector<std::int32_t> expected;
    for (std::int32_t y : astronomical) {
        std::int32_t rule_year = y;
        for (const auto& [astro, rule] : moved)
            if (astro == y) rule_year = rule;
        expected.push_back(rule_year);
    }
    std::vector<std::int32_t> ours;
    for (std::int32_t y = 1206; y <= 1498; ++y)
        if (persian.isLeapYear(y)) ours.push_back(y);
    EXPECT_EQ(ours, expected);
}

TEST(Systems, JapaneseErasFromMeiji6) {
    struct Case {
        std::int32_t jdn;
        const char* era;
        std::int32_t year;
    };
    const Case cases[] = {
        {2405160, "Meiji", 6},
        {gregorian(1912, 7, 29), "Meiji", 45},
        {gregorian(1912, 7, 30), "Taishō", 1},
        {gregorian(1926, 12, 24), "Taishō", 15},
        {gregorian(1926, 12, 25), "Shōwa", 1},
        {gregorian(1989, 1, 7), "Shōwa", 64},
        {gregorian(1989, 1, 8), "Heisei", 1},
        {gregorian(2019, 4, 30), "Heisei", 31},
        {gregorian(2019, 5, 1), "Reiwa", 1},
        {gregorian(2024, 3, 20), "Reiwa", 6},
    };
    for (const Case& c : cases) {
        const std::optional<datelib::EraYear> e = datelib::japaneseEraYear(c.jdn);
        ASSERT_TRUE(e) << c.era << " " << c.year;
        EXPECT_EQ(e->era->name, c.era);
        EXPECT_EQ(e->year, c.year) << c.era;
    }
    EXPECT_FALSE(datelib::japaneseEraYear(2405159));
    EXPECT_FALSE(datelib::japaneseEraYear(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(datelib::japaneseEraYear(std::numeric_limits<std::int32_t>::max())->era->name,
              "Reiwa");
}

// The shape of the years: leap months and epagomenal days where the system has them, the
// months' days summing to the year's, and jdn() refusing what the year does not have.
TEST(Systems, YearStructure) {
    struct Case {
        System system;
        std::int32_t year;
        unsigned months;
        int days;
        bool leap;
        unsigned last_month_days;
    };
    const Case cases[] = {
        {System::of(SystemId::hebrew), 5784, 13, 383, true, 29},   // deficient leap year
        {System::of(SystemId::hebrew), 5785, 12, 355, false, 29},  // complete common year
        {System::of(SystemId::hebrew), 5783, 12, 355, false, 29},
        {System::of(SystemId::hebrew), 5786, 12, 354, false, 29},
        {System::of(SystemId::hebrew), 5787, 13, 385, true, 29},
        {System::of(SystemId::hebrew), 5788, 12, 355, false, 29},
        {System::of(SystemId::hebrew), 5789, 12, 354, false, 29},
        {System::of(SystemId::islamicCivil), 1445, 12, 355, true, 30},
        {System::of(SystemId::islamicCivil), 1446, 12, 354, false, 29},
        {System::of(SystemId::persian), 1403, 12, 366, true, 30},
        {System::of(SystemId::persian), 1404, 12, 365, false, 29},
        {System::of(SystemId::coptic), 1739, 13, 366, true, 6},
        {System::of(SystemId::ethiopic), 2015, 13, 366, true, 6},
        {System::of(SystemId::ethiopicAmeteAlem), 7515, 13, 366, true, 6},
        {System::of(SystemId::indian), 1946, 12, 366, true, 30},
        {System::of(SystemId::armenian), 1473, 13, 365, false, 5},
        {System::of(SystemId::byzantine), 7532, 12, 366, true, 31},  // holds February 2024
        {System::of(SystemId::byzantine), 7533, 12, 365, false, 31},
        {System::of(SystemId::buddhist), 2543, 12, 366, true, 31},  // 2000
        {System::of(SystemId::roc), -11, 12, 365, false, 31},       // 1900
        {System::of(SystemId::julian), 1900, 12, 366, true, 31},
        {System::of(SystemId::frenchRepublican), 11, 13, 366, true, 6},
    };
    for (const Case& c : cases) {
        const std::string what = c.system.name() + " " + std::to_string(c.year);
        EXPECT_EQ(c.system.monthsInYear(c.year), c.months) << what;
        EXPECT_EQ(c.system.daysInYear(c.year), c.days) << what;
        EXPECT_EQ(c.system.isLeapYear(c.year), c.leap) << what;
        EXPECT_EQ(c.system.daysInMonth(c.year, c.months), c.last_month_days) << what;
        EXPECT_EQ(c.system.daysInMonth(c.year, c.months + 1), 0u) << what;
        EXPECT_EQ(c.system.daysInMonth(c.year, 0), 0u) << what;
        unsigned sum = 0;
        for (unsigned m = 1; m <= c.months; ++m) sum += c.system.daysInMonth(c.year, m);
        EXPECT_EQ(sum, static_cast<unsigned>(c.days)) << what;
        const std::uint8_t m = static_cast<std::uint8_t>(c.months);
        const std::uint8_t last = static_cast<std::uint8_t>(c.last_month_days);
        EXPECT_TRUE(c.system.jdn({c.year, m, last})) << what;
        EXPECT_FALSE(c.system.jdn({c.year, m, static_cast<std::uint8_t>(last + 1)})) << what;
        EXPECT_FALSE(c.system.jdn({c.year, static_cast<std::uint8_t>(m + 1), 1})) << what;
        EXPECT_FALSE(c.system.jdn({c.year, 0, 1})) << what;
        EXPECT_FALSE(c.system.jdn({c.year, 1, 0})) << what;
    }
}

TEST(Systems, MonthNames) {
    struct Case {
        SystemId id;
        std::int32_t year;
        unsigned month;
        const char* name;
    };
    const Case cases[] = {
        {SystemId::hebrew, 5784, 1, "Nisan"},
        {SystemId::hebrew, 5784, 7, "Tishri"},
        {SystemId::hebrew, 5784, 12, "Adar I"},
        {SystemId::hebrew, 5784, 13, "Adar II"},
        {SystemId::hebrew, 5785, 12, "Adar"},
        {SystemId::hebrew, 5785, 13, ""},
        {SystemId::islamicUmalqura, 1445, 1, "Muharram"},
        {SystemId::islamicCivil, 1445, 12, "Dhu al-Hijja"},
        {SystemId::persian, 1403, 1, "Farvardin"},
        {SystemId::persian, 1403, 12, "Esfand"},
        {SystemId::coptic, 1740, 1, "Thout"},
        {SystemId::coptic, 1740, 13, "Epagomene"},
        {SystemId::ethiopic, 2016, 1, "Meskerem"},
        {SystemId::ethiopicAmeteAlem, 7516, 13, "Pagumen"},
        {SystemId::indian, 1946, 1, "Chaitra"},
        {SystemId::frenchRepublican, 232, 1, "Vendémiaire"},
        {SystemId::frenchRepublican, 232, 13, "Sansculottides"},
        {SystemId::armenian, 1473, 1, "Nawasard"},
        {SystemId::byzantine, 7533, 9, "September"},
        {SystemId::japanese, 2024, 14, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(System::of(c.id).monthName(c.year, c.month), c.name)
            << System::of(c.id).name() << " " << c.month;
}

TEST(Systems, NamedAndAll) {
    ASSERT_EQ(System::all().size(), 17u);
    for (std::size_t i = 0; i < System::all().size(); ++i) {
        const datelib::SystemInfo& info = System::all()[i];
        EXPECT_EQ(static_cast<std::size_t>(info.id), i);
        ASSERT_TRUE(System::named(info.name)) << info.name;
        EXPECT_EQ(System::named(info.name)->id(), info.id);
        EXPECT_EQ(System::named(info.name)->name(), info.name);
    }
    EXPECT_EQ(System::named("french-republican")->frenchRule(), FrenchRule::romme);
    EXPECT_EQ(System::named("french-republican:madler")->frenchRule(), FrenchRule::madler);
    EXPECT_EQ(System::named("french-republican:continuous")->name(),
              "french-republican:continuous");
    for (const char* bad : {"", "Hebrew", "islamic", "french-republican:",
                            "french-republican:equinox", "hebrew:romme", "gregorian "})
        EXPECT_FALSE(System::named(bad)) << bad;
    EXPECT_EQ(System::named("persian")->info().era, "A.P.");
}

TEST(Systems, TextOfADay) {
    struct Case {
        System system;
        std::int32_t jdn;
        const char* text;
    };
    const Case cases[] = {
        {System::of(SystemId::hebrew), gregorian(2024, 4, 23), "15 Nisan 5784 A.M."},
        {System::of(SystemId::islamicCivil), gregorian(2024, 3, 20), "10 Ramadan 1445 A.H."},
        {System::of(SystemId::frenchRepublican), gregorian(2024, 3, 20), "1 Germinal an CCXXXII"},
        {System::of(SystemId::frenchRepublican), gregorian(1792, 9, 22), "1 Vendémiaire an I"},
        {System::of(SystemId::frenchRepublican), gregorian(1792, 9, 21), "5 Sansculottides an 0"},
        {System::of(SystemId::frenchRepublican), 3103768, "1 Vendémiaire an MCMXCIV"},
        {System::of(SystemId::japanese), gregorian(2024, 3, 20), "20 March Reiwa 6"},
        {System::of(SystemId::japanese), gregorian(1872, 12, 31), "31 December 1872"},
        {System::of(SystemId::gregorian), gregorian(2024, 3, 20), "20 March 2024"},
        {System::of(SystemId::ethiopic), gregorian(2024, 9, 11), "1 Meskerem 2017 E.E."},
        {System::of(SystemId::indian), gregorian(2024, 3, 21), "1 Chaitra 1946 Saka"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.system.text(c.jdn), c.text);
}

// Maya counts against Calendrical Calculations' days: the creation, 0.0.0.0.0 4 Ahau 8 Cumku,
// and the end of the 13th baktun, December 21, 2012, 4 Ahau 3 Kankin.
TEST(Systems, MayaCounts) {
    using datelib::MayaLongCount;
    EXPECT_EQ(datelib::mayaLongCount(584283), (MayaLongCount{0, 0, 0, 0, 0}));
    EXPECT_EQ(datelib::haab(584283), (datelib::MayaHaab{18, 8}));
    EXPECT_EQ(datelib::tzolkin(584283), (datelib::MayaTzolkin{4, 20}));
    EXPECT_EQ(datelib::mayaLongCount(2456283), (MayaLongCount{13, 0, 0, 0, 0}));
    EXPECT_EQ(datelib::haab(2456283), (datelib::MayaHaab{14, 3}));
    EXPECT_EQ(datelib::haabMonthName(14), "Kankin");
    EXPECT_EQ(datelib::tzolkinName(20), "Ahau");
    EXPECT_EQ(datelib::haabMonthName(0), "");
    EXPECT_EQ(datelib::tzolkinName(21), "");
    EXPECT_EQ(datelib::mayaLongCount(584282), (MayaLongCount{-1, 19, 19, 17, 19}));
    EXPECT_EQ(datelib::haab(584283 + 365 - 348 - 5), (datelib::MayaHaab{19, 0}));  // 0 Uayeb
    // Another correlation moves every count by the difference.
    EXPECT_EQ(datelib::mayaLongCount(2456285, 584285), (MayaLongCount{13, 0, 0, 0, 0}));
    EXPECT_FALSE(datelib::fromMayaLongCount({0, 20, 0, 0, 0}));
    EXPECT_FALSE(datelib::fromMayaLongCount({0, 0, 0, 18, 0}));
    EXPECT_FALSE(
        datelib::fromMayaLongCount({std::numeric_limits<std::int32_t>::max(), 0, 0, 0, 0}));
    for (std::int64_t j : {std::int64_t{std::numeric_limits<std::int32_t>::min()}, std::int64_t{0},
                           std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        const auto jj = static_cast<std::int32_t>(j);
        EXPECT_EQ(datelib::fromMayaLongCount(datelib::mayaLongCount(jj)), jj);
        EXPECT_EQ(datelib::fromMayaLongCount(datelib::mayaLongCount(jj, -584283), -584283), jj);
    }
}

// A Hijri date shown in the calendar of its place: 1 Muharram 1000 A.H. was October 19, 1591
// in Rome's Gregorian calendar and October 9 in Britain's Julian one.
TEST(Systems, LocalDateFollowsTheRegionsReform) {
    const std::int32_t day = *System::of(SystemId::islamicCivil).jdn({1000, 1, 1});
    EXPECT_EQ(datelib::localDate(day, *Calendar::region("GB")),
              (datelib::LocalDate{Rule::julian, {1591, 10, 9}}));
    EXPECT_EQ(datelib::localDate(day, *Calendar::region("IT")),
              (datelib::LocalDate{Rule::gregorian, {1591, 10, 19}}));
    EXPECT_EQ(datelib::localDate(2361222, *Calendar::region("GB")),
              (datelib::LocalDate{Rule::gregorian, {1752, 9, 14}}));
    EXPECT_EQ(datelib::localDate(2342042, Calendar::swedish()).rule, Rule::swedish);
    EXPECT_EQ(
        datelib::localDate(2353712, Calendar::reform(2361222).withYearStart({3, 25}, 1751)).date,
        (CivilDate{1731, 2, 11}));
}

// Every day of 1800 to 2200 and of both ends of the 32-bit range in every system: it converts
// back to itself, and follows the day before (the next day of its month, or day 1 of the next
// month or year).
TEST(Systems, EveryDayRoundTripsAndFollowsTheDayBefore) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {gregorian(1800, 1, 1), gregorian(2200, 12, 31)}, {kMin, kMin + 4000}, {kMax - 4000, kMax}};
    std::vector<System> systems;
    for (const datelib::SystemInfo& info : System::all()) systems.push_back(System::of(info.id));
    systems.push_back(System::of(SystemId::frenchRepublican, FrenchRule::continuous));
    systems.push_back(System::of(SystemId::frenchRepublican, FrenchRule::madler));
    for (const System& s : systems) {
        int failures = 0;
        for (const auto& [first, last] : ranges) {
            CivilDate before = s.civil(static_cast<std::int32_t>(first));
            for (std::int64_t j = first; j <= last && failures < 5; ++j) {
                const auto jj = static_cast<std::int32_t>(j);
                const CivilDate c = s.civil(jj);
                if (s.jdn(c) != jj) {
                    ++failures;
                    ADD_FAILURE() << s.name() << " " << j << " -> " << show(c);
                }
                if (j == first) continue;
                const bool next_day =
                    c.year == before.year && c.month == before.month && c.day == before.day + 1;
                const bool next_month =
                    c.day == 1 && before.day == s.daysInMonth(before.year, before.month);
                if (!next_day && !next_month) {
                    ++failures;
                    ADD_FAILURE() << s.name() << " " << j << ": " << show(before) << " then "
                                  << show(c);
                }
                before = c;
            }
        }
    }
}

TEST(Systems, FarYearsHaveNoDayOutside32Bits) {
    constexpr std::int32_t kMaxYear = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMinYear = std::numeric_limits<std::int32_t>::min();
    for (const datelib::SystemInfo& info : System::all()) {
        const System s = System::of(info.id);
        for (std::int32_t y : {kMaxYear, kMinYear, kMaxYear - 543, kMinYear + 1911}) {
            EXPECT_FALSE(s.jdn({y, 1, 1})) << info.name << " " << y;
            EXPECT_GE(s.daysInYear(y), 353) << info.name << " " << y;
            EXPECT_GE(s.monthsInYear(y), 12u);
            EXPECT_FALSE(s.monthName(y, 1).empty());
        }
    }
}

}  // namespace

namespace {

// The years before each system's first are of "before" and its era word (the common era's
// "B.C.E." where the system's years are the common era's): the year 0 is 1 before it.
TEST(SystemsFormat, EraWordsOfTheYearsBeforeTheFirst) {
    for (const datelib::SystemInfo& info : System::all()) {
        const System s = System::of(info.id);
        const std::string before = info.era.empty() ? "B.C.E." : "before " + std::string(info.era);
        const std::optional<std::int32_t> first = s.yearStart(0);
        ASSERT_TRUE(first) << info.name;
        EXPECT_EQ(s.format(*first, "%L|%N"), "1 " + before + "|" + before) << info.name;
        EXPECT_EQ(s.format(*s.yearStart(1), "%N"), info.era.empty() ? "C.E." : info.era)
            << info.name;
    }
}

// Patterns on each system's own labels: its month names, year, era word, and day of the year
// counted from its own new year.
TEST(SystemsFormat, PatternsOnTheSystemsLabels) {
    struct Case {
        System system;
        std::int32_t jdn;
        const char* pattern;
        const char* text;
    };
    const std::int32_t passover = gregorian(2024, 4, 23);
    const Case cases[] = {
        {System::of(SystemId::hebrew), passover, "%A %-d %B %Y %N", "Tuesday 15 Nisan 5784 A.M."},
        {System::of(SystemId::hebrew), passover, "%F %j", "5784-01-15 221"},
        {System::of(SystemId::hebrew), gregorian(2024, 3, 11), "%-d %B (%b) %Y",
         "1 Adar II (Adar II) 5784"},
        {System::of(SystemId::hebrew), julian(-3760, 10, 6), "%-d %B %L", "29 Elul 1 before A.M."},
        {System::of(SystemId::islamicUmalqura), gregorian(2024, 3, 11), "%-d %B %Y %N",
         "1 Ramadan 1445 A.H."},
        {System::of(SystemId::persian), gregorian(2025, 3, 20), "%Y/%m/%d %B %j",
         "1403/12/30 Esfand 366"},
        {System::of(SystemId::frenchRepublican), gregorian(1799, 11, 9), "%-d %B %N %Y",
         "18 Brumaire an 8"},
        {System::of(SystemId::frenchRepublican), gregorian(1794, 9, 21), "%-d %^B",
         "5 SANSCULOTTIDES"},
        {System::of(SystemId::armenian), gregorian(2024, 7, 22), "%-d %B %b %N",
         "2 Nawasard Naw A.Arm."},
        {System::of(SystemId::armenian), gregorian(2024, 8, 21), "%-d %B %b", "2 Hoṙi Hoṙ"},
        {System::of(SystemId::byzantine), julian(2024, 9, 1), "%-d %B %Y %N %j",
         "1 September 7533 A.M. 001"},
        {System::of(SystemId::byzantine), julian(2025, 1, 1), "%j", "123"},
        {System::of(SystemId::japanese), gregorian(2019, 5, 1), "%N %-Y, %B %-d", "Reiwa 1, May 1"},
        {System::of(SystemId::japanese), gregorian(1850, 5, 1), "%N %Y", "C.E. 1850"},
        {System::of(SystemId::roc), gregorian(1900, 1, 1), "%L", "12 before Minguo"},
        {System::of(SystemId::buddhist), gregorian(2024, 1, 1), "%Y %N", "2567 B.E."},
        {System::of(SystemId::ethiopicAmeteAlem), gregorian(2024, 9, 11), "%Y %N", "7517 A.A."},
        {System::of(SystemId::gregorian), gregorian(2024, 3, 20), "%a %-d %b %Y %N",
         "Wed 20 Mar 2024 C.E."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.system.format(c.jdn, c.pattern), c.text) << c.system.name() << " " << c.pattern;
        char buffer[8];
        const std::size_t n = c.system.format(buffer, sizeof buffer, c.jdn, c.pattern);
        EXPECT_EQ(n, std::string(c.text).size());
        EXPECT_EQ(std::string(buffer), std::string(c.text).substr(0, sizeof buffer - 1));
    }
}

}  // namespace
