// Faults the fuzzers found, each kept as a case that failed before its mend. The count case is a
// signed overflow, so it fails loudly in the sanitizer build and checks the fields everywhere.
#include <gtest/gtest.h>

#include <datelib/date.h>

#include "today_fixture.h"

namespace {

using datelib::Date;

// The count 2^31 - 2 has j1 = 2^31 - 1 in the count-to-fields steps, whose "+ 1" overflowed
// a 32-bit int. Far past December 31, 32767, its fields are what the steps give when they wrap.
TEST(FuzzFindings, CountNearTwoToThe31DoesNotOverflow) {
    const Date d(2147483646L);
    EXPECT_EQ(d.julDate(), 2147483646L);
    EXPECT_EQ(d.NMonth(), 255);
    EXPECT_EQ(d.Day(), 255);
    EXPECT_EQ(d.NYear4(), 14158);
    EXPECT_EQ(d.NDOW(), 3);
    const Date next = d + 1L;
    EXPECT_EQ(next.julDate(), 2147483647L);
    EXPECT_EQ(next.NMonth(), 248);
}

// An int argument is read as its low 16 bits: formatDate's code as setFormat stores it, and
// setOption's switch as well.
TEST(FuzzFindings, FormatCodeAndOptionSwitchTakeSixteenBits) {
    const datelib::testing::DisplayStateGuard guard;
    const Date d(7, 13, 1991);
    EXPECT_STREQ(d.formatDate(0x10001), "Saturday");
    EXPECT_STREQ(d.formatDate(0x10003), "Saturday, July 13, 1991");
    EXPECT_STREQ(d.formatDate(-0x10000 + 4), "13 July 1991");
    Date::setFormat(0x10002);
    EXPECT_STREQ(static_cast<char*>(Date(d)), "July");
    EXPECT_EQ(Date::setOption(datelib::ABBREVIATE, 1), 1);
    EXPECT_EQ(Date::setOption(datelib::ABBREVIATE, 0x10000), 1);  // "on" is 0 in 16 bits
    EXPECT_EQ(Date::DisplayOptions, 0);
    EXPECT_EQ(Date::setOption(datelib::ABBREVIATE, 0x10001), 1);
    EXPECT_EQ(Date::DisplayOptions, datelib::ABBREVIATE);
}

}  // namespace
