// Month and year steps and the relativedelta difference in a calendar's own labels: by table at
// the month ends, leap days, reforms' gaps, Sweden's February 30 and year starts; across
// reforms against a walk of the calendar's own days; roll against Date::AddMonths. (Against
// dateutil's relativedelta itself: tests/oracles.)
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "calendar_oracles.h"
#include "findings.h"
#include "reform_walk.h"

namespace {

using datelib::Calendar;
using datelib::CivilDate;
using datelib::Overflow;
using datelib::Period;
using namespace datelib::testing;

constexpr Calendar kGB = Calendar::reform(2361222);
constexpr Calendar kEngland = kGB.withYearStart({3, 25}, 1751);
// A reform whose gap runs over a month's end: Julian December 21, 1699, then Gregorian January 1,
// 1700.
constexpr std::int32_t kNewYearReform = 2341973;

std::int32_t G(int y, unsigned m, unsigned d) {
    return static_cast<std::int32_t>(
        *chronoJdn(CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)}));
}
std::int32_t J(int y, unsigned m, unsigned d) {
    return static_cast<std::int32_t>(*hinnantJulianJdn(
        CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)}));
}

struct Step {
    Calendar calendar;
    std::int32_t from;
    std::int32_t months;
    std::optional<std::int32_t> clamp, roll;
};

TEST(CalendarSteps, MonthStepsByTable) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Calendar g = Calendar::gregorian();
    const Step steps[] = {
        {g, G(2024, 1, 31), 1, G(2024, 2, 29), G(2024, 3, 2)},
        {g, G(2023, 1, 31), 1, G(2023, 2, 28), G(2023, 3, 3)},
        {g, G(2024, 3, 31), -1, G(2024, 2, 29), G(2024, 3, 2)},
        {g, G(2024, 5, 31), -1, G(2024, 4, 30), G(2024, 5, 1)},
        {g, G(2024, 2, 29), 12, G(2025, 2, 28), G(2025, 3, 1)},
        {g, G(2024, 12, 15), 1, G(2025, 1, 15), G(2025, 1, 15)},
        {g, G(2024, 1, 15), -1, G(2023, 12, 15), G(2023, 12, 15)},
        {g, G(-43, 3, 15), -25, G(-45, 2, 15), G(-45, 2, 15)},
        {g, G(2000, 2, 29), -1200, G(1900, 2, 28), G(1900, 3, 1)},
        {Calendar::julian(), J(1900, 1, 29), 1, J(1900, 2, 29), J(1900, 2, 29)},
        // Britain's gap: September 3 to 13, 1752 go to the 14th; the month's end is its own.
        {kGB, J(1752, 8, 5), 1, G(1752, 9, 14), G(1752, 9, 14)},
        {kGB, J(1752, 8, 13), 1, G(1752, 9, 14), G(1752, 9, 14)},
        {kGB, J(1752, 8, 2), 1, J(1752, 9, 2), J(1752, 9, 2)},
        {kGB, J(1752, 8, 31), 1, G(1752, 9, 30), G(1752, 10, 1)},
        {kGB, G(1752, 10, 10), -1, G(1752, 9, 14), G(1752, 9, 14)},
        {kGB, G(1752, 10, 31), -2, J(1752, 8, 31), J(1752, 8, 31)},
        {kGB, J(1700, 2, 20), 12, J(1701, 2, 20), J(1701, 2, 20)},
        {kGB, J(1700, 2, 29), 12, J(1701, 2, 28), J(1701, 3, 1)},
        // A gap over the month's end: December 22 to 31, 1699 go to January 1, 1700.
        {Calendar::reform(kNewYearReform), J(1699, 11, 25), 1, G(1700, 1, 1), G(1700, 1, 1)},
        {Calendar::reform(kNewYearReform), J(1699, 11, 21), 1, J(1699, 12, 21), J(1699, 12, 21)},
        {Calendar::reform(kNewYearReform), G(1700, 1, 31), -1, G(1700, 1, 1), G(1700, 1, 1)},
        // Sweden's February 30, 1712, and its February of 1700 without the 29th.
        {Calendar::swedish(), J(1712, 1, 30) - 1, 1, J(1712, 3, 1) - 1, J(1712, 3, 1) - 1},
        {Calendar::swedish(), J(1700, 1, 30), 1, J(1700, 2, 28), J(1700, 2, 28) + 2},
        // A year start leaves the months as they are: February 1731/32 plus a year.
        {kEngland, J(1732, 2, 11), 12, J(1733, 2, 11), J(1733, 2, 11)},
        // Past the 32-bit days.
        {g, kMax, 1, std::nullopt, std::nullopt},
        {g, kMax - 10, 1, std::nullopt, std::nullopt},
        {g, kMax - 40, 1, kMax - 10, kMax - 10},
        {g, std::numeric_limits<std::int32_t>::min(), -1, std::nullopt, std::nullopt},
        {g, G(2024, 1, 1), std::numeric_limits<std::int32_t>::max(), std::nullopt, std::nullopt},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.calendar.addMonths(s.from, s.months, Overflow::clamp), s.clamp)
            << s.from << " + " << s.months;
        EXPECT_EQ(s.calendar.addMonths(s.from, s.months, Overflow::roll), s.roll)
            << s.from << " + " << s.months;
    }
}

TEST(CalendarSteps, YearsAreTwelveMonths) {
    const Calendar g = Calendar::gregorian();
    EXPECT_EQ(g.addYears(G(2024, 2, 29), 1, Overflow::clamp), G(2025, 2, 28));
    EXPECT_EQ(g.addYears(G(2024, 2, 29), 1, Overflow::roll), G(2025, 3, 1));
    EXPECT_EQ(g.addYears(G(2024, 2, 29), -4, Overflow::clamp), G(2020, 2, 29));
    EXPECT_EQ(kGB.addYears(J(1700, 2, 20), 1, Overflow::clamp), J(1701, 2, 20));
    // 12 * n would overflow 32 bits; the answer is simply none.
    EXPECT_EQ(g.addYears(G(2024, 1, 1), std::numeric_limits<std::int32_t>::max(), Overflow::roll),
              std::nullopt);
    EXPECT_EQ(g.addYears(G(2024, 1, 1), std::numeric_limits<std::int32_t>::min(), Overflow::roll),
              std::nullopt);
    EXPECT_EQ(g.addYears(G(2024, 1, 1), 5000000, Overflow::roll), G(2024, 1, 1) + 1826212500);
}

// Every day of the 32-bit range steps to the day that its label says, in both rules: a stride
// over the range, the days around the ends of the kernel's 32-bit steps (day numbers 1 and
// 2^28) and of the range, each by steps small and large up to the 32-bit ends, where the count
// of months wraps. The label n months on is worked out in 64 bits from civil(); the step must
// land on it (clamp: on the month's last day where the month is shorter; roll: on the first of
// the month plus the day less 1), or have no value when that lies past the 32-bit days.
TEST(CalendarSteps, EveryDayLandsOnTheLabelMonthsOn) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int64_t> days;
    for (std::int64_t j = kMin; j <= kMax; j += 9999991) days.push_back(j);
    for (const std::int64_t at : {kMin, std::int64_t{0}, std::int64_t{1} << 28, kMax})
        for (std::int64_t k = -40; k <= 40; ++k)
            if (at + k >= kMin && at + k <= kMax) days.push_back(at + k);
    const std::int64_t steps[] = {kMin, kMin + 1, -100000000, -1200, -13,  -1,        0,
                                  1,    11,       12,         25,    1200, 100000000, kMax};
    Findings found;
    for (const Calendar& c : {Calendar::gregorian(), Calendar::julian()})
        for (const std::int64_t j64 : days)
            for (const std::int64_t n : steps)
                for (const Overflow o : {Overflow::clamp, Overflow::roll}) {
                    const auto j = static_cast<std::int32_t>(j64);
                    const CivilDate from = c.civil(j);
                    const std::int64_t index = std::int64_t{from.year} * 12 + from.month - 1 + n;
                    const std::int64_t y = index >= 0 ? index / 12 : -((11 - index) / 12);
                    const auto m = static_cast<unsigned>(index - 12 * y + 1);
                    std::optional<std::int64_t> want;
                    if (y > kMin && y < kMax) {
                        const auto year = static_cast<std::int32_t>(y);
                        const std::optional<datelib::JdnRange> r = c.monthDays(year, m);
                        // (A month cut by the range's end counts as long as the rule has it.)
                        const std::int64_t length = c.daysInMonth(year, m);
                        const std::int64_t first = r ? r->first : 0;
                        const std::int64_t at =
                            o == Overflow::clamp
                                ? first + std::min<std::int64_t>(from.day, length) - 1
                                : first + from.day - 1;
                        if (r && r->first > kMin && r->last < kMax && at <= kMax) want = at;
                    }
                    const std::optional<std::int32_t> got =
                        c.addMonths(j, static_cast<std::int32_t>(n), o);
                    // Months cut by the range's ends are the table's above; here only whole ones.
                    if (!want && got) continue;
                    if (got != want)
                        found.addf("the label n months on", "%d + %lld (%s): %s, want %lld", j,
                                   static_cast<long long>(n),
                                   o == Overflow::clamp ? "clamp" : "roll",
                                   got ? std::to_string(*got).c_str() : "none",
                                   want ? static_cast<long long>(*want) : -1LL);
                }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

struct Between {
    Calendar calendar;
    std::int32_t from, to;
    Period period;
};

TEST(CalendarSteps, BetweenByTable) {
    const Calendar g = Calendar::gregorian();
    const Between cases[] = {
        {g, G(2024, 1, 31), G(2024, 3, 1), {0, 1, 1}},
        {g, G(2024, 3, 1), G(2024, 1, 31), {0, -1, -1}},
        {g, G(2024, 1, 31), G(2024, 2, 29), {0, 1, 0}},
        {g, G(2024, 2, 29), G(2025, 2, 28), {1, 0, 0}},
        {g, G(2025, 2, 28), G(2024, 2, 29), {0, -11, -28}},
        {g, G(1991, 7, 13), G(2024, 12, 25), {33, 5, 12}},
        {g, G(2024, 12, 25), G(1991, 7, 13), {-33, -5, -12}},
        {g, G(2024, 5, 5), G(2024, 5, 5), {0, 0, 0}},
        // Britain's short September: a month from August 31, and eleven days fewer to cross.
        {kGB, J(1752, 8, 31), G(1752, 9, 30), {0, 1, 0}},
        {kGB, J(1752, 9, 2), G(1752, 9, 14), {0, 0, 1}},
        {kGB, J(1752, 8, 10), G(1752, 9, 14), {0, 1, 0}},
        {kGB, J(1752, 8, 10), G(1752, 9, 15), {0, 1, 1}},
        {kGB, J(1752, 1, 1), G(1753, 1, 1), {1, 0, 0}},
        {kEngland, J(1752, 1, 1), G(1753, 1, 1), {1, 0, 0}},
        {Calendar::swedish(), J(1712, 2, 29) - 1, J(1712, 3, 1) - 1, {0, 0, 1}},
        {g,
         std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max(),
         {11759221, 0, 19}},  // -5884323-05-15 to 5874898-06-03
    };
    for (const Between& c : cases) {
        const Period p = c.calendar.between(c.from, c.to);
        EXPECT_EQ(p, c.period) << c.from << " to " << c.to << ": " << p.years << " " << p.months
                               << " " << p.days;
    }
}

// Across reforms, on every pair of a sample and steps of up to four years, against the walk.
TEST(CalendarSteps, AcrossReformsAsTheWalkSays) {
    struct Reform {
        std::int32_t firstGregorian;
    } const reforms[] = {{2299161}, {2361222}, {kNewYearReform}, {2419768 /* RU 1918 */}};
    Findings found;
    std::mt19937 rng(21);
    for (const Reform& r : reforms) {
        const Calendar c = Calendar::reform(r.firstGregorian);
        const ReformWalk walk(r.firstGregorian - 4000, r.firstGregorian + 4000, r.firstGregorian);
        for (const WalkedDay& d : walk.days()) {
            if (d.jdn < r.firstGregorian - 2400 || d.jdn > r.firstGregorian + 1200) continue;
            for (int n : {-13, -1, 1, 2, 12, 24, 48}) {
                for (Overflow o : {Overflow::clamp, Overflow::roll})
                    if (c.addMonths(d.jdn, n, o) != walk.addMonths(d.jdn, n, o))
                        found.addf("addMonths = walk", "reform %d: JDN %d + %d (%s)",
                                   r.firstGregorian, d.jdn, n,
                                   o == Overflow::clamp ? "clamp" : "roll");
            }
            const std::int32_t to = d.jdn + static_cast<std::int32_t>(rng() % 1500);
            const std::optional<Period> want = walk.between(d.jdn, to);
            if (want && c.between(d.jdn, to) != *want)
                found.addf("between = walk", "reform %d: %d to %d", r.firstGregorian, d.jdn, to);
            const std::optional<Period> back = walk.between(to, d.jdn);
            if (back && c.between(to, d.jdn) != *back)
                found.addf("between = walk", "reform %d: %d to %d", r.firstGregorian, to, d.jdn);
        }
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// between's answer steps back to `to` in every calendar, with months in -11 to 11 and every part
// of the sign of the whole.
TEST(CalendarSteps, BetweenAddsBack) {
    const Calendar calendars[] = {
        Calendar::gregorian(),           Calendar::julian(), kGB, kEngland, Calendar::swedish(),
        Calendar::reform(kNewYearReform)};
    Findings found;
    std::mt19937 rng(7);
    for (const Calendar& c : calendars)
        for (int i = 0; i < 20000; ++i) {
            const auto from = static_cast<std::int32_t>(2330000 + rng() % 40000);
            const auto to = static_cast<std::int32_t>(from + static_cast<int>(rng() % 8000) - 4000);
            const Period p = c.between(from, to);
            const std::optional<std::int32_t> back =
                c.addMonths(from, 12 * p.years + p.months, Overflow::clamp);
            const bool signs = to >= from ? p.years >= 0 && p.months >= 0 && p.days >= 0
                                          : p.years <= 0 && p.months <= 0 && p.days <= 0;
            if (!back || *back + p.days != to || p.months < -11 || p.months > 11 || !signs)
                found.addf("from + between = to", "%d to %d: %d %d %d", from, to, p.years, p.months,
                           p.days);
        }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// Overflow::roll is Date::AddMonths on Date's own calendar from its reform on.
TEST(CalendarSteps, RollIsDateAddMonths) {
    const Calendar italy = *Calendar::region("IT");
    Findings found;
    std::mt19937 rng(1991);
    for (int i = 0; i < 200000; ++i) {
        const auto count = static_cast<long>(2299200 + rng() % (13689325 - 2299200 - 40000));
        const int n = static_cast<int>(rng() % 481) - 240;
        datelib::Date d(count);
        const std::int32_t jdn = static_cast<std::int32_t>(count) + 1;
        d.AddMonths(n);
        const std::optional<std::int32_t> ours = italy.addMonths(jdn, n, Overflow::roll);
        if (d.julDate() < 2299160 + 200) continue;  // Date's own labels of its reform's month
        if (!ours || *ours != static_cast<std::int32_t>(d.julDate()) + 1)
            found.addf("roll = Date::AddMonths", "count %ld + %d", count, n);
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
