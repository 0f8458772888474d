// Every 32-bit day count through Date(long) and the weekday, built with
// UndefinedBehaviorSanitizer: no count may reach undefined behaviour, every count of the
// record's range gives a real day, and the weekday steps by one from each count to the next.
#include <cstdint>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "parallel_sweep.h"

namespace {

using datelib::testing::Findings;
using datelib::testing::kWalkLastCount;
using datelib::testing::Probe;
using datelib::testing::walkMonthLength;

constexpr std::int64_t kCounts = std::int64_t{1} << 32;

TEST(SweepCount, EveryThirtyTwoBitCount) {
    Findings found;
    datelib::testing::parallelChunks(
        0, kCounts, 1 << 20, [&](std::int64_t first, std::int64_t last) {
            int prevWday = 0;
            for (std::int64_t c = first; c < last; ++c) {
                const long j = static_cast<std::int32_t>(static_cast<std::uint32_t>(c));
                const Probe d(j);
                const int wday = d.w();
                if (d.count() != static_cast<std::uint32_t>(c))
                    found.addf("Date(long) keeps its count", "%ld gives %u", j, d.count());
                if (wday < 1 || wday > 7)
                    found.addf("every count has a weekday 1-7", "%ld gives %d", j, wday);
                // The weekday is taken from the count + 2 in 32 bits, and 2^32 is no multiple of 7:
                // the cycle breaks once, where that sum wraps to 0.
                if (c != first && c != kCounts - 2 && wday != prevWday % 7 + 1)
                    found.addf("consecutive counts have consecutive weekdays",
                               "%ld gives %d after %d", j, wday, prevWday);
                prevWday = wday;
                if (c > kWalkLastCount) continue;
                const int m = d.m();
                const int y = d.y();
                const bool dropped = y == 1582 && m == 10 && d.d() > 4 && d.d() < 15;
                if (m < 1 || m > 12 || y == 0 || d.d() < 1 || d.d() > walkMonthLength(m, y) ||
                    dropped) {
                    found.addf("a count of the range gives a real day", "%ld gives %d/%d/%d", j, m,
                               d.d(), y);
                    continue;
                }
                if (Probe(m, d.d(), y).count() != d.count())
                    found.addf("a count's day counts back to it", "%ld gives %d/%d/%d", j, m, d.d(),
                               y);
            }
        });
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
