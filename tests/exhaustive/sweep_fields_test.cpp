// Every month 0-255 x day 0-255 x year -32768..32767 through the field constructors and
// Set(int, int, int), built with UndefinedBehaviorSanitizer: no field value may reach undefined
// behaviour, and the rules that hold for any fields are checked on the way.
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "parallel_sweep.h"
#include "today_fixture.h"

namespace {

using datelib::Date;
using datelib::dosdate_t;
using datelib::testing::Findings;
using datelib::testing::Probe;
using datelib::testing::walkMonthLength;

constexpr std::int64_t kYears = 65536;
// The one count whose weekday does not follow the day before's: count + 2 wraps to 0 there.
constexpr std::uint32_t kWeekdayWrap = 0xFFFFFFFEu;

// What Set(m, d, y) stores as the day, from its own rule: the day is cut to the month's
// length, and a month outside 1 to 12 has no days at all.
int setDay(int month, int day, int year) {
    if (month < 1 || month > 12) return day > 0 ? 0 : day;
    return day > walkMonthLength(month, year) ? walkMonthLength(month, year) : day;
}

TEST(SweepFields, EveryMonthDayYearThroughConstructorsAndSet) {
    Findings found;
    datelib::testing::parallelChunks(0, kYears, 16, [&](std::int64_t first, std::int64_t last) {
        Probe s;
        for (std::int64_t yi = first; yi < last; ++yi) {
            const int y = static_cast<int>(yi) - 32768;
            const int setYear = y > 9999 ? 0 : y;  // Set's rule for years
            for (int m = 0; m < 256; ++m) {
                // The row's counts, so that a Set that keeps the year finds its day among them.
                std::uint32_t rowCount[256];
                int rowWday[256];
                int jumps = 0;
                for (int d = 0; d < 256; ++d) {
                    const Probe a(m, d, y);
                    rowCount[d] = a.count();
                    rowWday[d] = a.w();
                    if (a.m() != m || a.d() != d || a.y() != y)
                        found.addf("Date(m,d,y) stores its fields unchanged",
                                   "%d/%d/%d gives %d/%d/%d", m, d, y, a.m(), a.d(), a.y());
                    if (a.w() < 1 || a.w() > 7)
                        found.addf("Date(m,d,y) has a weekday 1-7", "%d/%d/%d gives %d", m, d, y,
                                   a.w());
                    // The next day of a month's row counts on by one, with one jump at most: the
                    // ten days the reform drops (or, far from 1582, its later correction).
                    if (d > 0) {
                        if (rowCount[d] - rowCount[d - 1] != 1u)
                            ++jumps;
                        else if (rowCount[d] != kWeekdayWrap &&
                                 rowWday[d] != rowWday[d - 1] % 7 + 1)
                            found.addf("the next count is the next weekday", "%d/%d/%d", m, d, y);
                    }

                    const dosdate_t rec{static_cast<unsigned char>(d),
                                        static_cast<unsigned char>(m),
                                        static_cast<unsigned short>(y), 0};
                    if (!Probe(rec).same(a))
                        found.addf("Date(dosdate_t) equals Date(m,d,y)", "%d/%d/%d", m, d, y);
                    if (!Probe(a).same(a))
                        found.addf("a copy recounts to the same day", "%d/%d/%d", m, d, y);

                    s.Set(m, d, y);
                    const int wantDay = setDay(m, d, setYear);
                    if (s.m() != m || s.d() != wantDay || s.y() != setYear) {
                        found.addf("Set(m,d,y) stores month, cut day and year",
                                   "%d/%d/%d gives %d/%d/%d", m, d, y, s.m(), s.d(), s.y());
                        continue;
                    }
                    const bool counted =
                        setYear == y ? s.count() == rowCount[wantDay] && s.w() == rowWday[wantDay]
                                     : Probe(m, wantDay, setYear).same(s);
                    if (!counted)
                        found.addf("Set(m,d,y) counts like Date of its fields", "%d/%d/%d", m, d,
                                   y);
                }
                if (jumps > 1)
                    found.addf("a month's row of days has one jump at most", "%d/*/%d: %d", m, y,
                               jumps);
            }
            // A real day of the record's range counts to a count that gives the same day back;
            // year 0 converts as -1 and so is not its own day.
            if (y < -4713 || y == 0) continue;
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= walkMonthLength(m, y); ++d) {
                    if (y == 1582 && m == 10 && d > 4 && d < 15) continue;
                    const Probe back(static_cast<long>(Probe(m, d, y).count()));
                    if (back.m() != m || back.d() != d || back.y() != y)
                        found.addf("a real day's count gives it back", "%d/%d/%d gives %d/%d/%d", m,
                                   d, y, back.m(), back.d(), back.y());
                }
            }
        }
    });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// An int argument is read as its low 16 bits (month and day then keep 8), a long as its low 32:
// any wider value behaves as those bits would, INT_MIN and INT_MAX included.
TEST(SweepFields, ArgumentsBeyondTheirWidthsActAsTheirLowBits) {
    Findings found;
    constexpr std::int64_t kSamples = 1 << 24;
    datelib::testing::parallelChunks(
        0, kSamples, 1 << 16, [&](std::int64_t first, std::int64_t last) {
            std::mt19937 rng(static_cast<std::uint32_t>(first));
            const int edges[] = {INT32_MIN, INT32_MIN + 1, -65536, -65535,   -32769,
                                 32768,     65535,         65536,  INT32_MAX};
            for (std::int64_t i = first; i < last; ++i) {
                int args[3];
                for (int& a : args) {
                    const std::uint32_t r = rng();
                    a = (r & 7) == 0 ? edges[(r >> 3) % 9] : static_cast<int>(r);
                }
                const auto [m, d, y] = args;
                const int m8 = static_cast<std::uint8_t>(m);
                const int d8 = static_cast<std::uint8_t>(d);
                const int d16 = static_cast<std::int16_t>(d);
                const int y16 = static_cast<std::int16_t>(y);
                if (!Probe(m, d, y).same(Probe(m8, d8, y16)))
                    found.addf("Date(m,d,y) reads low bits", "%d/%d/%d", m, d, y);
                Probe wide;
                Probe narrow;
                wide.Set(m, d, y);
                narrow.Set(m8, d16, y16);
                if (!wide.same(narrow))
                    found.addf("Set(m,d,y) reads low bits", "%d/%d/%d", m, d, y);

                const long j = static_cast<long>((static_cast<std::uint64_t>(rng()) << 32) | rng());
                const long j32 = static_cast<std::int32_t>(j);
                Probe set;
                set.Set(j);
                if (!Probe(j).same(Probe(j32)) || !set.same(Probe(j32)))
                    found.addf("Date(long) and Set(long) read the low 32 bits", "%ld", j);
            }
        });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// Set() takes whatever record the clock gives, unchecked, like Date(dosdate_t).
TEST(SweepFields, SetTodayTakesAnyRecord) {
    const int years[] = {-32768, -4713, -1, 0, 1, 1582, 1991, 9999, 10000, 32767};
    Findings found;
    for (int y : years) {
        for (int m = 0; m < 256; ++m) {
            for (int d = 0; d < 256; ++d) {
                const datelib::testing::FixedToday today(
                    static_cast<unsigned>(m), static_cast<unsigned>(d), static_cast<unsigned>(y));
                Probe s(2450000L);
                s.Set();
                if (!s.same(Probe(m, d, y)))
                    found.addf("Set() stores the record", "%d/%d/%d", m, d, y);
            }
        }
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
