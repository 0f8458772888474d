// The historical calendars: the proleptic calendars against std::chrono and julian.h on samples
// of their whole range, Date's own calendar as region("IT"), reforms as data, Sweden's path,
// months and weekdays, year starts and dual years.
#include <cstdint>
#include <string>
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

}  // namespace
