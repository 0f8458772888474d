// Every day of the range, January 1, 4713 B.C.E. to December 31, 32767, reads back through
// Date::parse from every full-date text formatTo writes for it and from its ISO 8601 text.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "checked_round_trip.h"

namespace {

TEST(CheckedRoundTrip, EveryDayOfTheRange) {
    constexpr long kLast = 13689324;  // December 31, 32767
    const datelib::testing::RoundTripReport r = datelib::testing::roundTripDays(0, kLast, 1);
    for (const std::string& e : r.examples) ADD_FAILURE() << e;
    EXPECT_EQ(r.failures, 0);
    EXPECT_EQ(r.days, kLast + 1);
    std::printf("round trip: %ld days, %ld texts read back\n", r.days, r.texts);
}

}  // namespace
