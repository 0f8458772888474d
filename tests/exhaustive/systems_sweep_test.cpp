// Every calendar system over every day of Date's range and a stride of the whole 32-bit range
// (with every day of its first and last 2^20), built with UndefinedBehaviorSanitizer: each day
// converts back to itself and follows the day before (the next day of its month, or the first
// of the next month), its month and day lie within monthsInYear and daysInMonth, and the Maya
// Long Count converts back. Every day of the 32-bit range in every system would take an hour
// of CI time; the stride (a prime, so it meets every residue of the systems' cycles) and the
// two ends stand for it.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/config.h>
#include <datelib/systems.h>

#include "every_system.h"

#include "parallel_sweep.h"

namespace {

using datelib::CivilDate;
using datelib::System;
using datelib::testing::everySystem;
using datelib::testing::Findings;

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kStride = 1009;
constexpr std::int64_t kEnd = 1 << 20;

std::string show(const System& s, std::int64_t j, CivilDate c) {
    return s.name() + " " + std::to_string(j) + ": " + std::to_string(c.year) + "-" +
           std::to_string(c.month) + "-" + std::to_string(c.day);
}

// The checks of one day, `before` the date of the day before (when `consecutive`).
void check(const System& s, std::int64_t j, CivilDate c, CivilDate before, bool consecutive,
           Findings& found) {
    const auto jj = static_cast<std::int32_t>(j);
    if (s.jdn(c) != jj) found.add("jdn(civil(j)) = j", show(s, j, c));
    if (c.month < 1 || c.month > s.monthsInYear(c.year) || c.day < 1 ||
        c.day > s.daysInMonth(c.year, c.month))
        found.add("the date lies in its year and month", show(s, j, c));
    if (!consecutive) return;
    const bool next_day =
        c.year == before.year && c.month == before.month && c.day == before.day + 1;
    const bool next_month = c.day == 1 && before.day == s.daysInMonth(before.year, before.month);
    if (!next_day && !next_month) found.add("each day follows the day before", show(s, j, c));
}

TEST(SystemsSweep, EveryDayOfDatesRange) {
    for (const System& s : everySystem()) {
        Findings found;
        datelib::testing::parallelChunks(
            datelib::kFirstDateJdn, std::int64_t{datelib::kLastDateJdn} + 1, 1 << 18,
            [&](std::int64_t a, std::int64_t b) {
                CivilDate before = s.civil(static_cast<std::int32_t>(a));
                for (std::int64_t j = a; j < b; ++j) {
                    const CivilDate c = s.civil(static_cast<std::int32_t>(j));
                    check(s, j, c, before, j != a, found);
                    before = c;
                }
            });
        EXPECT_EQ(found.total(), 0u) << s.name() << "\n" << found.report();
    }
}

TEST(SystemsSweep, StrideOfTheWholeRangeAndBothEnds) {
    for (const System& s : everySystem()) {
        Findings found;
        // Both ends, day by day.
        for (const std::int64_t first : {kMin, kMax - kEnd + 1}) {
            CivilDate before = s.civil(static_cast<std::int32_t>(first));
            for (std::int64_t j = first; j < first + kEnd; ++j) {
                const CivilDate c = s.civil(static_cast<std::int32_t>(j));
                check(s, j, c, before, j != first, found);
                before = c;
            }
        }
        // Every kStride-th day, with the day before it.
        datelib::testing::parallelChunks(
            0, (kMax - kMin) / kStride, 1 << 16, [&](std::int64_t a, std::int64_t b) {
                for (std::int64_t i = a; i < b; ++i) {
                    const std::int64_t j = kMin + 1 + i * kStride;
                    const CivilDate before = s.civil(static_cast<std::int32_t>(j - 1));
                    check(s, j, s.civil(static_cast<std::int32_t>(j)), before, true, found);
                }
            });
        EXPECT_EQ(found.total(), 0u) << s.name() << "\n" << found.report();
    }
}

TEST(SystemsSweep, MayaLongCountOfEveryStrideDay) {
    Findings found;
    datelib::testing::parallelChunks(
        0, (kMax - kMin) / 7, 1 << 18, [&](std::int64_t a, std::int64_t b) {
            for (std::int64_t i = a; i < b; ++i) {
                const auto j = static_cast<std::int32_t>(kMin + i * 7);
                for (const std::int32_t correlation : {datelib::kMayaCorrelation, 0, -7}) {
                    const datelib::MayaLongCount lc = datelib::mayaLongCount(j, correlation);
                    if (datelib::fromMayaLongCount(lc, correlation) != j)
                        found.addf("fromMayaLongCount(mayaLongCount(j)) = j", "%d", j);
                    const datelib::MayaHaab h = datelib::haab(j, correlation);
                    const datelib::MayaTzolkin t = datelib::tzolkin(j, correlation);
                    if (h.month < 1 || h.month > 19 || h.day > (h.month == 19 ? 4 : 19) ||
                        t.number < 1 || t.number > 13 || t.name < 1 || t.name > 20)
                        found.addf("Haab and Tzolkin in range", "%d", j);
                }
            }
        });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
