// The historical calendars: the proleptic calendars against std::chrono and julian.h on samples
// of their whole range, Date's own calendar as region("IT"), reforms as data, Sweden's path,
// months and weekdays, year starts and dual years.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "calendar_oracles.h"

namespace {

using datelib::Calendar;
using datelib::CivilDate;
using datelib::JdnRange;
using datelib::Rule;
using datelib::Span;
using datelib::Weekday;
using namespace datelib::testing;

constexpr Calendar kGB = Calendar::reform(2361222);
constexpr Calendar kEngland = kGB.withYearStart({3, 25}, 1751);

std::string show(CivilDate c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

// The day number of a Julian or Gregorian date by the oracles, for expectations below.
std::int64_t julianJdn(int y, unsigned m, unsigned d) {
    return *hinnantJulianJdn(
        CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)});
}
std::int64_t gregorianJdn(int y, unsigned m, unsigned d) {
    return *chronoJdn(CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)});
}

// Compile-time checks of the header's examples: the conversions are constexpr.
static_assert(Calendar::julian().civil(2299160) == CivilDate{1582, 10, 4});
static_assert(Calendar::gregorian().civil(2299160) == CivilDate{1582, 10, 14});
static_assert(Calendar::julian().jdn({2000, 1, 1}) == 2451558);
static_assert(!kGB.jdn({1752, 9, 10}));
static_assert(kGB.civil(2361222) == CivilDate{1752, 9, 14});
static_assert(kGB.monthDays(1752, 9) == JdnRange{2361220, 2361238});
static_assert(kGB.daysInMonth(1752, 9) == 19 && Calendar::gregorian().daysInMonth(1752, 9) == 30);
static_assert(kGB.daysInYear(1752) == 355);
static_assert(kGB.dayOfYear(2361222) == 247);
static_assert(kGB.weekday(CivilDate{1752, 9, 14}) == Weekday::thursday);
static_assert(Calendar::swedish().daysInMonth(1712, 2) == 30);
static_assert(!Calendar::swedish().isLeapYear(1700));
static_assert(Calendar::julian().isLeapYear(1900) && !Calendar::gregorian().isLeapYear(1900));
static_assert(Calendar::gregorian().nthWeekday(2024, 11, Weekday::thursday, 4) == 2460643);
static_assert(Calendar::gregorian().lastWeekday(2024, 5, Weekday::monday) == 2460458);
static_assert(kEngland.civil(2353712) == CivilDate{1731, 2, 11});
static_assert(kEngland.yearDays(1751) == JdnRange{2360694, 2360975});
static_assert(datelib::weekday(2451545) == Weekday::saturday);
static_assert(datelib::easterJdn(2024, datelib::Computus::gregorian) == 2460401);
static_assert(datelib::easterJdn(2024, datelib::Computus::julian) == 2460436);
static_assert(datelib::isoWeek(2451545) == datelib::IsoWeekDate{1999, 52, 6});
static_assert(datelib::isoWeekJdn({2009, 1, 1}) == 2454830);
static_assert(datelib::easter(2024, datelib::Computus::julian) == datelib::Date(5, 5, 2024));
static_assert(datelib::fromIsoWeek({2009, 1, 1}) == datelib::Date(12, 29, 2008));
static_assert(kGB.toDate({1752, 9, 14}) == datelib::Date(9, 14, 1752));

TEST(Calendars, HeaderExamples) {
    EXPECT_EQ(Calendar::region("GB"), kGB);
    EXPECT_EQ(Calendar::region("IT")->spans()[1], (Span{2299161, Rule::gregorian}));
    EXPECT_EQ(kEngland.text(2353712), "February 11, 1731/32");
    EXPECT_EQ(Calendar::julian().text(1705426), "March 15, 44 B.C.E.");
    EXPECT_EQ(datelib::yearText(1752), "1752");
    EXPECT_EQ(datelib::yearText(0), "1 B.C.E.");
    EXPECT_EQ(datelib::yearText(-43), "44 B.C.E.");
    EXPECT_EQ(datelib::dateText({-43, 3, 15}), "March 15, 44 B.C.E.");
    EXPECT_EQ(datelib::dateText({2000, 13, 1}), "invalid date");
    EXPECT_EQ(Calendar::julian().civil(datelib::Date(10, 15, 1582)), (CivilDate{1582, 10, 5}));
    EXPECT_EQ(Calendar::gregorian().toDate({1582, 10, 14}).julDate(),
              datelib::Date(10, 4, 1582).julDate());
    EXPECT_EQ(datelib::regions()[0].code, "AL");
    EXPECT_EQ(datelib::regions()[0].firstGregorianJdn, 2419751);
}

// Both proleptic calendars against their oracles on every 37th day of the oracles' whole range
// and on every day of the centuries around the year 0 and 1582, in both directions; the whole
// range is walked by the exhaustive stage.
TEST(Calendars, ProlepticAgainstOraclesSampled) {
    std::vector<std::int64_t> days;
    for (std::int64_t j = kOracleFirstJdn; j <= kOracleLastJdn; j += 37) days.push_back(j);
    for (std::int64_t j = 1684000; j <= 1759000; ++j) days.push_back(j);
    for (std::int64_t j = 2262000; j <= 2337000; ++j) days.push_back(j);
    int bad = 0;
    for (const std::int64_t j : days) {
        const auto jj = static_cast<std::int32_t>(j);
        const CivilDate jul = hinnantJulianCivil(j), gre = chronoCivil(j);
        if (Calendar::julian().civil(jj) != jul || Calendar::julian().jdn(jul) != jj ||
            Calendar::gregorian().civil(jj) != gre || Calendar::gregorian().jdn(gre) != jj) {
            if (++bad <= 5)
                ADD_FAILURE() << "JDN " << j << ": julian " << show(Calendar::julian().civil(jj))
                              << " (oracle " << show(jul) << "), gregorian "
                              << show(Calendar::gregorian().civil(jj)) << " (oracle " << show(gre)
                              << ")";
        }
    }
    EXPECT_EQ(bad, 0);
}

// Which dates exist: every day 1 to 31 of every month of every 7th year, as the oracles judge.
TEST(Calendars, ProlepticDatesExistAsOraclesSay) {
    int bad = 0;
    for (int y = -32767; y <= 32767; y += 7)
        for (unsigned m = 1; m <= 12; ++m)
            for (unsigned d = 0; d <= 32; ++d) {
                const CivilDate c{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)};
                const bool j = Calendar::julian().jdn(c).has_value();
                const bool g = Calendar::gregorian().jdn(c).has_value();
                if (j != hinnantJulianJdn(c).has_value() || g != chronoJdn(c).has_value() ||
                    Calendar::julian().daysInMonth(y, m) !=
                        static_cast<int>(unsigned(julian::year_month_day_last{
                            julian::year{y}, julian::month_day_last{julian::month{
                                                 m}}}.day())) ||
                    Calendar::gregorian().daysInMonth(y, m) !=
                        static_cast<int>(unsigned(std::chrono::year_month_day_last{
                            std::chrono::year{y},
                            std::chrono::month_day_last{std::chrono::month{
                                m}}}.day())))
                    if (++bad <= 5) ADD_FAILURE() << show(c);
            }
    EXPECT_EQ(bad, 0);
    // Out of every range: no month 0 or 13, and years whose days lie beyond 32 bits.
    EXPECT_FALSE(Calendar::gregorian().jdn({2000, 0, 1}));
    EXPECT_FALSE(Calendar::gregorian().jdn({2000, 13, 1}));
    EXPECT_FALSE(Calendar::gregorian().jdn({INT32_MAX, 12, 31}));
    EXPECT_FALSE(Calendar::julian().jdn({INT32_MIN, 1, 1}));
    EXPECT_EQ(Calendar::gregorian().daysInMonth(2000, 13), 0);
}

// jdn() reads a date's month and day through a table of every month number of 8 bits, and takes
// far years by another road than the years near ours. Every month and day number a CivilDate
// holds has a day exactly when the oracles say so, and the same day, in years at the leap rules'
// turns and at the near road's first years, in calendars of one and of two spans; past the near
// road's last year (2092351) each date lies a whole cycle after the same date in a near year.
TEST(Calendars, EveryMonthAndDayNumberOfEightBits) {
    const Calendar italy = *Calendar::region("IT");
    const auto same = [](std::optional<std::int32_t> a, std::optional<std::int64_t> b) {
        return a.has_value() == b.has_value() && (!a || *a == *b);
    };
    int bad = 0;
    for (const int y : {-4801, -4800, -4799, -1, 0, 1, 1582, 1700, 1900, 2000, 2023, 2024, 32767})
        for (unsigned m = 0; m <= 255; ++m)
            for (unsigned d = 0; d <= 255; ++d) {
                const CivilDate c{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)};
                const std::optional<std::int64_t> j = hinnantJulianJdn(c), g = chronoJdn(c);
                const std::optional<std::int64_t> it = g && *g >= 2299161  ? g
                                                       : j && *j < 2299161 ? j
                                                                           : std::nullopt;
                if (!same(Calendar::julian().jdn(c), j) || !same(Calendar::gregorian().jdn(c), g) ||
                    !same(italy.jdn(c), it))
                    if (++bad <= 5) ADD_FAILURE() << show(c);
            }
    for (const int y : {2092350, 2092351, 2092352, 2092353})
        for (unsigned m = 0; m <= 255; ++m)
            for (unsigned d = 0; d <= 255; ++d) {
                const auto c = [&](int year) {
                    return CivilDate{year, static_cast<std::uint8_t>(m),
                                     static_cast<std::uint8_t>(d)};
                };
                const auto g = Calendar::gregorian().jdn(c(y)),
                           g0 = Calendar::gregorian().jdn(c(y - 400));
                const auto j = Calendar::julian().jdn(c(y)), j0 = Calendar::julian().jdn(c(y - 4));
                if (g.has_value() != g0.has_value() || (g && *g - *g0 != 146097) ||
                    j.has_value() != j0.has_value() || (j && *j - *j0 != 1461))
                    if (++bad <= 5) ADD_FAILURE() << show(c(y));
            }
    EXPECT_EQ(bad, 0);
}

// Calendars made in different ways from the same spans and year start are equal, and a year
// start taken back leaves the calendar it was taken from.
TEST(Calendars, SameSpansSameCalendar) {
    const Span gb[] = {{0, Rule::julian}, {2361222, Rule::gregorian}};
    EXPECT_EQ(Calendar::fromSpans(gb), kGB);
    EXPECT_EQ(kEngland.withYearStart({1, 1}), kGB);
    EXPECT_EQ(kEngland.withYearStart({1, 1}).jdn({1731, 2, 11}), kGB.jdn({1731, 2, 11}));
    EXPECT_EQ(kEngland.jdn({1731, 2, 11}), kGB.jdn({1732, 2, 11}));
    const Span julian[] = {{5, Rule::julian}};
    EXPECT_EQ(Calendar::fromSpans(julian), Calendar::julian());
}

// region("IT") is Date's calendar: the same fields on every day from March 1, 1 B.C.E. (where
// Date's count begins to be the JDN less 1) to December 31, 32767, and back to the same Date.
// Date writes 1 B.C.E. as -1, the calendars as 0.
TEST(Calendars, ItalyIsDatesCalendar) {
    const Calendar italy = *Calendar::region("IT");
    int bad = 0;
    for (long count = 1721117; count <= 13689324; ++count) {
        const datelib::Date d(count);
        const datelib::dosdate_t r = d.getDate();
        const int year = static_cast<std::int16_t>(r.year);
        const CivilDate want{year < 0 ? year + 1 : year, r.month, r.day};
        const CivilDate got = italy.civil(d);
        if (got != want || italy.toDate(want).julDate() != count || italy.jdn(want) != count + 1)
            if (++bad <= 5)
                ADD_FAILURE() << "count " << count << ": " << show(got) << ", Date " << show(want);
    }
    EXPECT_EQ(bad, 0);
    EXPECT_FALSE(italy.jdn({1582, 10, 10}));
    EXPECT_EQ(italy.toDate({1582, 10, 10}).NMonth(), 0);  // the invalid date
    EXPECT_EQ(italy.toDate({32768, 1, 1}).NMonth(), 0);   // past Date's range
    // Date's count 0 is JDN 1, January 2, 4713 B.C.E. of the proleptic Julian calendar; JDN 0
    // lies before Date's range.
    EXPECT_EQ(Calendar::julian().toDate({-4712, 1, 2}).julDate(), 0);
    EXPECT_EQ(Calendar::julian().toDate({-4712, 1, 2}).NMonth(), 1);
    EXPECT_EQ(Calendar::julian().toDate({-4712, 1, 1}).NMonth(), 0);
}

// Reforms as data: a list of one to four spans in increasing order, and nothing else.
TEST(Calendars, SpansAreData) {
    const Span italy[] = {{0, Rule::julian}, {2299161, Rule::gregorian}};
    EXPECT_EQ(Calendar::fromSpans(italy), Calendar::region("IT"));
    EXPECT_EQ(Calendar::fromSpans(std::span<const Span>{}), std::nullopt);
    const Span five[] = {{0, Rule::julian},
                         {1, Rule::gregorian},
                         {2, Rule::julian},
                         {3, Rule::gregorian},
                         {4, Rule::julian}};
    EXPECT_EQ(Calendar::fromSpans(five), std::nullopt);
    const Span backwards[] = {
        {0, Rule::julian}, {2361222, Rule::gregorian}, {2299161, Rule::julian}};
    EXPECT_EQ(Calendar::fromSpans(backwards), std::nullopt);
    const Span no_rule[] = {{0, static_cast<Rule>(7)}};
    EXPECT_EQ(Calendar::fromSpans(no_rule), std::nullopt);
    EXPECT_EQ(Calendar::swedish().spans().size(), 4u);
    EXPECT_EQ(Calendar::fromSpans(Calendar::swedish().spans()), Calendar::swedish());

    // A return to the Julian calendar, as in Sweden's 1712: Gregorian for a year of 1700 only.
    const Span there_and_back[] = {
        {0, Rule::julian},
        {static_cast<std::int32_t>(gregorianJdn(1700, 3, 1)), Rule::gregorian},
        {static_cast<std::int32_t>(julianJdn(1701, 3, 1)), Rule::julian}};
    const Calendar c = *Calendar::fromSpans(there_and_back);
    EXPECT_EQ(c.daysInMonth(1700, 2), 18);       // February 1 to 18 Julian
    EXPECT_EQ(c.daysInMonth(1701, 2), 28);       // Gregorian
    EXPECT_EQ(c.daysInMonth(1701, 3), 31 + 11);  // March 1 to 31 Gregorian then again Julian
    EXPECT_EQ(c.civil(static_cast<std::int32_t>(julianJdn(1701, 3, 1))), (CivilDate{1701, 3, 1}));
}

// Sweden's own path: the leap day of 1700 left out, February 30, 1712, Gregorian from 1753.
TEST(Calendars, SwedenDaysByDay) {
    const Calendar se = Calendar::swedish();
    struct Case {
        std::int64_t jdn;
        CivilDate swedish;
    };
    const Case cases[] = {
        {julianJdn(1700, 2, 28), {1700, 2, 28}},   {julianJdn(1700, 2, 29), {1700, 3, 1}},
        {gregorianJdn(1709, 7, 8), {1709, 6, 28}},  // the battle of Poltava
        {julianJdn(1712, 2, 28), {1712, 2, 29}},   {julianJdn(1712, 2, 29), {1712, 2, 30}},
        {julianJdn(1712, 3, 1), {1712, 3, 1}},     {julianJdn(1753, 2, 17), {1753, 2, 17}},
        {gregorianJdn(1753, 3, 1), {1753, 3, 1}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(se.civil(static_cast<std::int32_t>(k.jdn)), k.swedish) << k.jdn;
        EXPECT_EQ(se.jdn(k.swedish), k.jdn) << show(k.swedish);
    }
    EXPECT_FALSE(se.jdn({1700, 2, 29}));
    EXPECT_FALSE(se.jdn({1711, 2, 30}));
    EXPECT_FALSE(se.jdn({1753, 2, 18}));
    EXPECT_TRUE(se.isLeapYear(1704));
    EXPECT_TRUE(se.isLeapYear(1712));
    EXPECT_EQ(se.daysInMonth(1700, 2), 28);
    EXPECT_EQ(se.daysInMonth(1753, 2), 17);
    EXPECT_EQ(se.daysInYear(1700), 365);
    EXPECT_EQ(se.daysInYear(1712), 367);
    EXPECT_EQ(se.daysInYear(1753), 354);
    EXPECT_EQ(se.text(static_cast<std::int32_t>(julianJdn(1712, 2, 29))), "February 30, 1712");
    // region("SE") is the reform as the calendar tools list it, straight from 1753.
    EXPECT_EQ(Calendar::region("SE")->civil(static_cast<std::int32_t>(julianJdn(1712, 2, 29))),
              (CivilDate{1712, 2, 29}));
}

// Months by the calendar: weekdays in Britain's September 1752 and Russia's February 1918.
TEST(Calendars, MonthsAcrossReforms) {
    const Calendar ru = *Calendar::region("RU");
    EXPECT_EQ(ru.daysInMonth(1918, 2), 15);  // February 14 to 28
    EXPECT_EQ(ru.daysInMonth(1918, 1), 31);
    EXPECT_FALSE(ru.isLeapYear(1918));
    EXPECT_EQ(ru.daysInYear(1918), 365 - 13);
    struct Case {
        Weekday wd;
        unsigned n;
        std::optional<int> day;  // of September 1752, none when there are fewer
    };
    const Case cases[] = {
        {Weekday::tuesday, 1, 1},   {Weekday::wednesday, 1, 2}, {Weekday::thursday, 1, 14},
        {Weekday::thursday, 3, 28}, {Weekday::thursday, 4, {}}, {Weekday::sunday, 2, 24},
        {Weekday::sunday, 3, {}},   {Weekday::tuesday, 3, 26},  {Weekday::tuesday, 4, {}},
        {Weekday::saturday, 3, 30}, {Weekday::monday, 0, {}},   {Weekday::monday, 6, {}},
    };
    for (const Case& k : cases) {
        const auto got = kGB.nthWeekday(1752, 9, k.wd, k.n);
        if (k.day) {
            ASSERT_TRUE(got) << int(k.wd) << " " << k.n;
            EXPECT_EQ(kGB.civil(*got), (CivilDate{1752, 9, static_cast<std::uint8_t>(*k.day)}));
            EXPECT_EQ(datelib::weekday(*got), k.wd);
        } else {
            EXPECT_FALSE(got) << int(k.wd) << " " << k.n;
        }
    }
    EXPECT_EQ(kGB.civil(*kGB.lastWeekday(1752, 9, Weekday::wednesday)), (CivilDate{1752, 9, 27}));
    EXPECT_EQ(kGB.civil(*kGB.lastWeekday(1752, 9, Weekday::tuesday)), (CivilDate{1752, 9, 26}));
    EXPECT_FALSE(kGB.lastWeekday(1752, 13, Weekday::tuesday));
    EXPECT_EQ(kGB.dayOfYear(static_cast<std::int32_t>(julianJdn(1752, 9, 2))), 246);
    EXPECT_EQ(kGB.dayOfYear(static_cast<std::int32_t>(gregorianJdn(1752, 12, 31))), 355);
}

// Years that begin on another day, with the dual year for the days between January 1 and the
// start; England's years began on March 25 up to 1751, which ran only to December 31.
TEST(Calendars, YearStartsAndDualYears) {
    const Calendar nativity = Calendar::julian().withYearStart({12, 25});
    const Calendar byzantine = Calendar::julian().withYearStart({9, 1});
    const Calendar venice = Calendar::julian().withYearStart({3, 1});
    struct Case {
        const Calendar* calendar;
        std::int64_t jdn;
        CivilDate reckoned;
        const char* text;
    };
    const Case cases[] = {
        // Charles I was executed on January 30, 1648/49 Old Style.
        {&kEngland, julianJdn(1649, 1, 30), {1648, 1, 30}, "January 30, 1648/49"},
        {&kEngland, julianJdn(1732, 2, 11), {1731, 2, 11}, "February 11, 1731/32"},
        {&kEngland, julianJdn(1700, 3, 24), {1699, 3, 24}, "March 24, 1699/1700"},
        {&kEngland, julianJdn(1701, 1, 1), {1700, 1, 1}, "January 1, 1700/01"},
        {&kEngland, julianJdn(1751, 3, 24), {1750, 3, 24}, "March 24, 1750/51"},
        {&kEngland, julianJdn(1751, 3, 25), {1751, 3, 25}, "March 25, 1751"},
        {&kEngland, julianJdn(1751, 12, 31), {1751, 12, 31}, "December 31, 1751"},
        {&kEngland, julianJdn(1752, 1, 1), {1752, 1, 1}, "January 1, 1752"},
        {&kEngland, julianJdn(1752, 3, 24), {1752, 3, 24}, "March 24, 1752"},
        {&kEngland, julianJdn(1752, 9, 2), {1752, 9, 2}, "September 2, 1752"},
        {&kEngland, gregorianJdn(1752, 9, 14), {1752, 9, 14}, "September 14, 1752"},
        // Shakespeare died on April 23, 1616 in England, inside the year that began on March 25.
        {&kEngland, julianJdn(1616, 4, 23), {1616, 4, 23}, "April 23, 1616"},
        {&nativity, julianJdn(1099, 12, 24), {1099, 12, 24}, "December 24, 1099"},
        {&nativity, julianJdn(1099, 12, 25), {1100, 12, 25}, "December 25, 1099/1100"},
        {&nativity, julianJdn(1100, 1, 1), {1100, 1, 1}, "January 1, 1100"},
        {&byzantine, julianJdn(1452, 9, 1), {1453, 9, 1}, "September 1, 1452/53"},
        {&byzantine, julianJdn(1453, 5, 29), {1453, 5, 29}, "May 29, 1453"},
        {&venice, julianJdn(1500, 2, 29), {1499, 2, 29}, "February 29, 1499/1500"},
        {&venice, julianJdn(1, 1, 1), {0, 1, 1}, "January 1, 1 B.C.E./1"},
    };
    for (const Case& k : cases) {
        const auto j = static_cast<std::int32_t>(k.jdn);
        EXPECT_EQ(k.calendar->civil(j), k.reckoned) << k.text;
        EXPECT_EQ(k.calendar->jdn(k.reckoned), j) << k.text;
        EXPECT_EQ(k.calendar->text(j), k.text);
    }
    // Shakespeare's day was May 3, 1616 in Spain's Gregorian calendar.
    EXPECT_EQ(Calendar::region("ES")->civil(static_cast<std::int32_t>(julianJdn(1616, 4, 23))),
              (CivilDate{1616, 5, 3}));
    // 1751 had no January or February and no March 1 to 24; 1752 had them.
    EXPECT_FALSE(kEngland.jdn({1751, 2, 11}));
    EXPECT_FALSE(kEngland.jdn({1751, 3, 24}));
    EXPECT_EQ(kEngland.jdn({1750, 2, 11}), julianJdn(1751, 2, 11));
    EXPECT_EQ(kEngland.daysInYear(1750), 365);
    EXPECT_EQ(kEngland.daysInYear(1751), 282);
    EXPECT_EQ(kEngland.daysInYear(1752), 355);
    EXPECT_EQ(kEngland.daysInYear(1747), 366);  // March 25, 1747 to March 24, 1748
    EXPECT_EQ(kEngland.dayOfYear(static_cast<std::int32_t>(julianJdn(1751, 3, 25))), 1);
    EXPECT_EQ(kEngland.dayOfYear(static_cast<std::int32_t>(julianJdn(1731, 3, 24))), 365);
    // A year of the Nativity style runs from December 25 to December 24.
    EXPECT_EQ(nativity.yearDays(1100),
              (JdnRange{static_cast<std::int32_t>(julianJdn(1099, 12, 25)),
                        static_cast<std::int32_t>(julianJdn(1100, 12, 24))}));
    // A start that is no day of a common year leaves the years on January 1.
    EXPECT_EQ(Calendar::julian().withYearStart({2, 29}), Calendar::julian());
    EXPECT_EQ(Calendar::julian().withYearStart({13, 1}).yearStart(), (datelib::YearStart{1, 1}));
}

// Which lists of spans make a calendar: first days strictly increasing after the first span,
// which always reaches back to the first 32-bit day.
TEST(Calendars, SpanListsThatMakeACalendar) {
    struct Case {
        std::vector<Span> spans;
        bool calendar;
    };
    const Case cases[] = {
        {{{0, Rule::julian}, {5, Rule::gregorian}, {5, Rule::julian}}, false},  // repeated day
        {{{0, Rule::julian}, {9, Rule::gregorian}, {5, Rule::julian}}, false},  // out of order
        {{{0, Rule::julian}, {INT32_MIN, Rule::gregorian}}, false},  // the first span empty
        {{{0, Rule::julian}, {INT32_MIN + 1, Rule::gregorian}}, true},
        {{{9, Rule::julian}, {5, Rule::gregorian}}, true},  // the first span's day is not read
        {{{0, Rule::julian}, {5, Rule::gregorian}, {6, Rule::julian}, {INT32_MAX, Rule::swedish}},
         true},
    };
    for (const Case& k : cases) {
        const std::optional<Calendar> c = Calendar::fromSpans(k.spans);
        EXPECT_EQ(c.has_value(), k.calendar) << k.spans.size() << " spans, " << k.spans[1].first;
        if (c) {
            EXPECT_EQ(c->spans()[0].first, INT32_MIN);
        }
    }
}

// The weekday of every day number alike, before day 0 and at the 32-bit ends, against
// std::chrono on a stride of its years -32767 to 32767 (day 2440588 is January 1, 1970).
TEST(Calendars, WeekdayOfEveryDayNumber) {
    const std::pair<std::int32_t, Weekday> cases[] = {
        {0, Weekday::monday},           {-1, Weekday::sunday},         {-6, Weekday::tuesday},
        {-7, Weekday::monday},          {-8, Weekday::sunday},         {-1000, Weekday::tuesday},
        {INT32_MIN, Weekday::saturday}, {INT32_MAX, Weekday::tuesday},
    };
    for (const auto& [jdn, wd] : cases) EXPECT_EQ(datelib::weekday(jdn), wd) << jdn;
    int bad = 0;
    for (std::int64_t j = kOracleFirstJdn; j <= kOracleLastJdn; j += 997) {
        const std::chrono::weekday want{sysDaysOfJdn(j)};
        if (static_cast<unsigned>(datelib::weekday(static_cast<std::int32_t>(j))) !=
            want.c_encoding() + 1)
            if (++bad <= 5) ADD_FAILURE() << j;
    }
    EXPECT_EQ(bad, 0);
}

// The n-th and last weekday at their limits: a fifth weekday, weekdays outside Weekday, and a
// January that a reform in 4000 cut to four days (Julian to the 4th, then Gregorian from the
// day it calls February 2).
TEST(Calendars, NthAndLastWeekdayAtTheirLimits) {
    const Calendar g = Calendar::gregorian();
    EXPECT_EQ(g.nthWeekday(2024, 11, Weekday::friday, 5), gregorianJdn(2024, 11, 29));
    EXPECT_EQ(g.nthWeekday(2024, 3, Weekday::sunday, 5), gregorianJdn(2024, 3, 31));
    EXPECT_FALSE(g.nthWeekday(2024, 11, Weekday::thursday, 5));
    for (const int outside : {0, 8, 255}) {
        const auto wd = static_cast<Weekday>(outside);
        EXPECT_FALSE(g.nthWeekday(2024, 11, wd, 1)) << outside;
        EXPECT_FALSE(g.lastWeekday(2024, 11, wd)) << outside;
    }
    const Calendar short_january =
        Calendar::reform(static_cast<std::int32_t>(julianJdn(4000, 1, 5)));
    ASSERT_EQ(short_january.civil(static_cast<std::int32_t>(julianJdn(4000, 1, 5))),
              (CivilDate{4000, 2, 2}));
    ASSERT_EQ(short_january.daysInMonth(4000, 1), 4);
    const auto jan1 = static_cast<std::int32_t>(julianJdn(4000, 1, 1));
    for (unsigned w = 1; w <= 7; ++w) {
        const auto wd = static_cast<Weekday>(w);
        std::optional<std::int32_t> want;  // the one day of the four with that weekday, if any
        for (std::int32_t j = jan1; j < jan1 + 4; ++j)
            if (datelib::weekday(j) == wd) want = j;
        EXPECT_EQ(short_january.lastWeekday(4000, 1, wd), want) << w;
        EXPECT_EQ(short_january.nthWeekday(4000, 1, wd, 1), want) << w;
        EXPECT_FALSE(short_january.nthWeekday(4000, 1, wd, 2)) << w;
    }
}

// Every day of [from, to) walked: the year and month each day is labelled with, their first and
// last days as the walk sees them, held against yearDays, monthDays and dayOfYear. A year or
// month is compared when the walk holds it whole (or it ends at a 32-bit end), so the walk
// starts before any day whose label a later span repeats.
void expectRangesAsWalked(const Calendar& c, std::int64_t from, std::int64_t to) {
    std::map<std::int32_t, JdnRange> years;
    std::map<std::pair<std::int32_t, unsigned>, JdnRange> months;
    const auto widen = [](auto& map, const auto& key, std::int32_t j) {
        const auto [it, fresh] = map.try_emplace(key, JdnRange{j, j});
        if (!fresh) it->second.last = j;
    };
    for (std::int64_t jj = from; jj < to; ++jj) {
        const auto j = static_cast<std::int32_t>(jj);
        const CivilDate d = c.civil(j);
        widen(years, d.year, j);
        // Months are of January years; the calendar with January years labels them.
        const CivilDate m = c.withYearStart({1, 1}).civil(j);
        widen(months, std::pair{m.year, unsigned{m.month}}, j);
        const int n = c.dayOfYear(j);
        const int length = c.daysInYear(d.year);
        const std::optional<JdnRange> r = c.yearDays(d.year);
        if (!r || r->first > j || r->last < j || n < 1 || n > length ||
            length != r->last - r->first + 1) {
            ADD_FAILURE() << "day " << j << " (" << show(d) << "): day " << n << " of " << length;
            return;
        }
    }
    const auto whole = [from, to](const JdnRange& r) {
        return (r.first > from || r.first == INT32_MIN) && (r.last < to - 1 || r.last == INT32_MAX);
    };
    for (const auto& [year, walked] : years) {
        if (whole(walked)) {
            EXPECT_EQ(c.yearDays(year), walked) << "year " << year;
        }
    }
    for (const auto& [month, walked] : months) {
        if (whole(walked)) {
            EXPECT_EQ(c.monthDays(month.first, month.second), walked)
                << "month " << month.first << "-" << month.second;
        }
    }
}

// Years and months at the 32-bit ends and with every kind of year start: a start in July is a
// late one, a start on the 31st, and the January year of a start beyond 32 bits.
TEST(Calendars, YearsAtTheirLimits) {
    const Calendar g = Calendar::gregorian();
    // (Years beyond the oracles' reach: the proleptic calendars are checked on every 32-bit day
    // by the exhaustive stage.)
    const std::int32_t first_year = g.civil(INT32_MIN).year;
    const std::int32_t first_year_end = *g.jdn({first_year, 12, 31});
    EXPECT_EQ(g.yearDays(first_year), (JdnRange{INT32_MIN, first_year_end}));
    EXPECT_EQ(g.dayOfYear(INT32_MIN), 1);
    EXPECT_EQ(g.dayOfYear(first_year_end), first_year_end - std::int64_t{INT32_MIN} + 1);
    EXPECT_FALSE(g.yearDays(first_year - 1));
    const std::int32_t last_year = g.civil(INT32_MAX).year;
    EXPECT_EQ(g.yearDays(last_year)->last, INT32_MAX);
    EXPECT_FALSE(g.yearDays(last_year + 1));

    const Calendar july = Calendar::julian().withYearStart({7, 1});
    EXPECT_EQ(july.yearDays(2000), (JdnRange{static_cast<std::int32_t>(julianJdn(1999, 7, 1)),
                                             static_cast<std::int32_t>(julianJdn(2000, 6, 30))}));
    EXPECT_EQ(july.civil(static_cast<std::int32_t>(julianJdn(1999, 7, 1))),
              (CivilDate{2000, 7, 1}));
    const std::pair<datelib::YearStart, CivilDate> on_the_31st[] = {{{12, 31}, {1999, 12, 31}},
                                                                    {{8, 31}, {1999, 8, 31}},
                                                                    {{3, 31}, {2000, 3, 31}},
                                                                    {{1, 31}, {2000, 1, 31}}};
    for (const auto& [start, begins] : on_the_31st) {
        const Calendar c = g.withYearStart(start);
        EXPECT_EQ(c.yearDays(2000)->first, gregorianJdn(begins.year, begins.month, begins.day))
            << int(start.month);
        EXPECT_EQ(c.daysInYear(2000),
                  g.daysInYear(start.month > 2 ? 2000 + (start.month < 7) : 2000))
            << int(start.month);
    }

    for (const datelib::YearStart start : {datelib::YearStart{12, 25}, datelib::YearStart{3, 25}}) {
        const Calendar c = kGB.withYearStart(start);
        SCOPED_TRACE(int(start.month));
        EXPECT_FALSE(c.jdn({INT32_MIN, 12, 25}));
        EXPECT_FALSE(c.jdn({INT32_MAX, 1, 1}));
        EXPECT_FALSE(c.yearDays(INT32_MIN));
        EXPECT_FALSE(c.yearDays(INT32_MAX));
        for (const std::int32_t j : {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX})
            EXPECT_EQ(c.jdn(c.civil(j)), j) << j;
        expectRangesAsWalked(c, INT32_MIN, std::int64_t{INT32_MIN} + 800);
        expectRangesAsWalked(c, std::int64_t{INT32_MAX} - 800, std::int64_t{INT32_MAX} + 1);
    }
}

// Calendars whose labels go back or skip whole years, as fuzzing found them: each year a range
// in order, its length a real count, and each day's place in its year inside it.
TEST(Calendars, ReformsThatGoBackOrSkipYears) {
    const auto at = [](std::int64_t j) { return static_cast<std::int32_t>(j); };
    // Gregorian, then Julian from the day Gregorian calls January 5, 1753 (Julian December 25,
    // 1752): January 1 to 4, 1753 come before the seven days labelled 1752 again.
    const Span step_back[] = {{0, Rule::gregorian}, {at(gregorianJdn(1753, 1, 5)), Rule::julian}};
    const Calendar back = *Calendar::fromSpans(step_back);
    EXPECT_EQ(back.civil(at(gregorianJdn(1753, 1, 5))), (CivilDate{1752, 12, 25}));
    EXPECT_EQ(back.dayOfYear(at(gregorianJdn(1753, 1, 1))), 1);
    EXPECT_EQ(back.yearDays(1753),
              (JdnRange{at(gregorianJdn(1753, 1, 1)), at(julianJdn(1753, 12, 31))}));
    EXPECT_EQ(back.jdn({1753, 1, 1}), julianJdn(1753, 1, 1));  // the later of the two days
    expectRangesAsWalked(back, gregorianJdn(1750, 1, 1), gregorianJdn(1756, 1, 1));

    // Gregorian from June 15, 100000: the Julian labels stop in May 99998, and 99999 has no day.
    const std::int64_t reform = *Calendar::gregorian().jdn({100000, 6, 15});
    const Calendar far = Calendar::reform(at(reform));
    EXPECT_EQ(far.civil(at(reform - 1)), Calendar::julian().civil(at(reform - 1)));
    EXPECT_EQ(far.civil(at(reform - 1)).year, 99998);
    EXPECT_EQ(far.daysInYear(99998), reform - *Calendar::julian().jdn({99998, 1, 1}));
    EXPECT_EQ(far.daysInYear(99999), 0);
    EXPECT_FALSE(far.yearDays(99999));
    EXPECT_EQ(far.yearDays(100000),
              (JdnRange{at(reform), *Calendar::gregorian().jdn({100000, 12, 31})}));
    expectRangesAsWalked(far, reform - 2000, reform + 2000);

    // Gregorian, then Julian from near the first 32-bit day, some 120 years apart there.
    const Span early[] = {{0, Rule::gregorian}, {-2147483300, Rule::julian}};
    const Calendar e = *Calendar::fromSpans(early);
    EXPECT_GT(e.daysInYear(-5884322), 0);
    expectRangesAsWalked(e, INT32_MIN, std::int64_t{INT32_MIN} + 60000);

    // Labels that go forward a little, back two years, then forward again.
    const Span zigzag[] = {{0, Rule::gregorian},
                           {631612837, Rule::gregorian},
                           {631612883, Rule::julian},
                           {631614885, Rule::gregorian}};
    const Calendar z = *Calendar::fromSpans(zigzag);
    expectRangesAsWalked(z, 631590000, 631640000);  // the Julian labels are 35 years behind

    // And the calendars of the library itself across their reforms.
    expectRangesAsWalked(Calendar::swedish(), julianJdn(1698, 1, 1), julianJdn(1755, 1, 1));
    expectRangesAsWalked(kEngland, julianJdn(1745, 1, 1), julianJdn(1755, 1, 1));
    expectRangesAsWalked(Calendar::reform(0), -3000, 3000);  // Gregorian 38 days behind
}

}  // namespace
