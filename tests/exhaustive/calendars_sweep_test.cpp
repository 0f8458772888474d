// The historical calendars over whole ranges, built with UndefinedBehaviorSanitizer:
//  - the proleptic Julian calendar against julian.h and the proleptic Gregorian one against
//    std::chrono on every day both oracles hold (years -32767 to 32767, Date's range within
//    them), in both directions, and every month and day number 1 to 31 of those years;
//  - every 32-bit day number through the proleptic calendars: each day converts back to itself
//    and follows the day before; the same for Sweden's calendar, Britain's and England's with
//    its March 25 years on every day of the oracles' years and at both ends of the range, and
//    on every 61st day of the range;
//  - every national reform: every day of the eight years around it, every 61st day of the
//    oracles' years and every 4099th day of the 32-bit range, against the proleptic calendar of
//    its side, both ways.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "calendar_oracles.h"
#include "parallel_sweep.h"

namespace {

using datelib::Calendar;
using datelib::CivilDate;
using datelib::testing::Findings;
using namespace datelib::testing;

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kChunk = 1 << 20;

TEST(CalendarsSweep, ProlepticAgainstOraclesEveryDay) {
    Findings found;
    parallelChunks(
        kOracleFirstJdn, kOracleLastJdn + 1, kChunk, [&](std::int64_t a, std::int64_t b) {
            for (std::int64_t j = a; j < b; ++j) {
                const auto jj = static_cast<std::int32_t>(j);
                const CivilDate jul = hinnantJulianCivil(j), gre = chronoCivil(j);
                const CivilDate our_jul = Calendar::julian().civil(jj);
                const CivilDate our_gre = Calendar::gregorian().civil(jj);
                if (our_jul != jul)
                    found.addf("julian civil = julian.h", "JDN %lld: %d-%d-%d",
                               static_cast<long long>(j), our_jul.year, our_jul.month, our_jul.day);
                if (Calendar::julian().jdn(jul) != jj)
                    found.addf("julian jdn = julian.h", "JDN %lld", static_cast<long long>(j));
                if (our_gre != gre)
                    found.addf("gregorian civil = chrono", "JDN %lld: %d-%d-%d",
                               static_cast<long long>(j), our_gre.year, our_gre.month, our_gre.day);
                if (Calendar::gregorian().jdn(gre) != jj)
                    found.addf("gregorian jdn = chrono", "JDN %lld", static_cast<long long>(j));
            }
        });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

TEST(CalendarsSweep, ProlepticDatesExistAsOraclesSay) {
    Findings found;
    parallelChunks(-32767, 32768, 512, [&](std::int64_t a, std::int64_t b) {
        for (std::int64_t y = a; y < b; ++y)
            for (unsigned m = 1; m <= 12; ++m)
                for (unsigned d = 1; d <= 31; ++d) {
                    const CivilDate c{static_cast<std::int32_t>(y), static_cast<std::uint8_t>(m),
                                      static_cast<std::uint8_t>(d)};
                    const auto jul = hinnantJulianJdn(c), gre = chronoJdn(c);
                    if (Calendar::julian().jdn(c) != jul)
                        found.addf("julian has the days julian.h has", "%d-%u-%u", c.year, m, d);
                    if (Calendar::gregorian().jdn(c) != gre)
                        found.addf("gregorian has the days chrono has", "%d-%u-%u", c.year, m, d);
                }
    });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// Whether `next` is later than `prev`, in January years.
bool later(const CivilDate& prev, const CivilDate& next) {
    if (next.year != prev.year) return next.year > prev.year;
    if (next.month != prev.month) return next.month > prev.month;
    return next.day > prev.day;
}

// Every day of [first, last] through a calendar: it converts back to itself, and its date is
// the day after the one before: the next day of the month, or the first of the next month when
// the day before was its month's last (at a span's first day, any later date).
// `january_years` is the same calendar with years from January 1, on whose dates the
// succession is checked.
void sweepDays(const Calendar& c, const Calendar& january_years, std::int64_t first,
               std::int64_t last, Findings& found, const char* name) {
    const bool own = c == january_years;
    parallelChunks(first, last + 1, kChunk, [&](std::int64_t a, std::int64_t b) {
        CivilDate prev = january_years.civil(static_cast<std::int32_t>(a));
        for (std::int64_t j = a; j < b; ++j) {
            const auto jj = static_cast<std::int32_t>(j);
            const CivilDate here = c.civil(jj);
            if (c.jdn(here) != jj)
                found.addf(name, "JDN %lld: %d-%d-%d does not convert back",
                           static_cast<long long>(j), here.year, here.month, here.day);
            const CivilDate label = own ? here : january_years.civil(jj);
            if (j != a && !(label.year == prev.year && label.month == prev.month &&
                            label.day == prev.day + 1)) {
                bool span_start = false;
                for (const datelib::Span& s : c.spans()) span_start |= s.first == jj;
                const CivilDate first_of_next =
                    prev.month == 12
                        ? CivilDate{prev.year + 1, 1, 1}
                        : CivilDate{prev.year, static_cast<std::uint8_t>(prev.month + 1), 1};
                const bool ok =
                    span_start ? later(prev, label)
                               : label == first_of_next &&
                                     january_years.monthDays(prev.year, prev.month)->last == j - 1;
                if (!ok)
                    found.addf(name, "JDN %lld: %d-%d-%d after %d-%d-%d", static_cast<long long>(j),
                               label.year, label.month, label.day, prev.year, prev.month, prev.day);
            }
            prev = label;
        }
    });
}

// Every `stride`-th 32-bit day through a calendar and back.
void sweepStride(const Calendar& c, std::int64_t stride, Findings& found, const char* name) {
    parallelChunks(0, (kMax - kMin) / stride + 1, kChunk / 16, [&](std::int64_t a, std::int64_t b) {
        for (std::int64_t k = a; k < b; ++k) {
            const auto jj = static_cast<std::int32_t>(kMin + k * stride);
            if (c.jdn(c.civil(jj)) != jj) found.addf(name, "JDN %d does not convert back", jj);
        }
    });
}

// The proleptic calendars on every 32-bit day: some 2.7 minutes on two cores with the sanitizer.
TEST(CalendarsSweep, EveryThirtyTwoBitDayProleptic) {
    Findings found;
    sweepDays(Calendar::julian(), Calendar::julian(), kMin, kMax, found, "julian");
    sweepDays(Calendar::gregorian(), Calendar::gregorian(), kMin, kMax, found, "gregorian");
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// The calendars of several spans and of another year start take the same steps as the
// proleptic ones between their first days: every day of the oracles' years, every 61st day of
// the 32-bit range, and the days at both ends.
TEST(CalendarsSweep, SwedenAndEnglandDayByDay) {
    Findings found;
    const Calendar gb = *Calendar::region("GB");
    const Calendar england = gb.withYearStart({3, 25}, 1751);
    struct Case {
        Calendar c, january;
        const char* name;
    };
    for (const Case& k : {Case{Calendar::swedish(), Calendar::swedish(), "swedish"},
                          Case{england, gb, "england"}, Case{gb, gb, "gb"}}) {
        sweepDays(k.c, k.january, kOracleFirstJdn, kOracleLastJdn, found, k.name);
        sweepDays(k.c, k.january, kMin, kMin + 400000, found, k.name);
        sweepDays(k.c, k.january, kMax - 400000, kMax, found, k.name);
        sweepStride(k.c, 61, found, k.name);
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

TEST(CalendarsSweep, EveryRegionAroundItsReformAndAcrossTheRange) {
    Findings found;
    for (const datelib::Region& r : datelib::regions()) {
        const Calendar c = r.calendar();
        const std::int64_t g = r.firstGregorianJdn;
        auto check = [&](std::int64_t j) {
            const auto jj = static_cast<std::int32_t>(j);
            const CivilDate want = j < g ? hinnantJulianCivil(j) : chronoCivil(j);
            const CivilDate got = c.civil(jj);
            if (got != want)
                found.addf("region = its side's oracle", "%s JDN %lld: %d-%d-%d, oracle %d-%d-%d",
                           std::string(r.code).c_str(), static_cast<long long>(j), got.year,
                           got.month, got.day, want.year, want.month, want.day);
            if (c.jdn(got) != jj)
                found.addf("region jdn back", "%s JDN %lld", std::string(r.code).c_str(),
                           static_cast<long long>(j));
        };
        for (std::int64_t j = g - 4 * 366; j < g + 4 * 366; ++j) check(j);
        for (std::int64_t j = kOracleFirstJdn; j <= kOracleLastJdn; j += 61) check(j);
        // Beyond the oracles' years, the region's side by the proleptic calendars.
        for (std::int64_t j = kMin; j <= kMax; j += 4099) {
            const auto jj = static_cast<std::int32_t>(j);
            const Calendar side = j < g ? Calendar::julian() : Calendar::gregorian();
            if (c.civil(jj) != side.civil(jj) || c.jdn(c.civil(jj)) != jj)
                found.addf("region = its side", "%s JDN %lld", std::string(r.code).c_str(),
                           static_cast<long long>(j));
        }
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
