// Day arithmetic and comparison: every move goes through the day count.
#include <compare>
#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "expect_fields.h"
#include "today_fixture.h"

namespace {

using datelib::Date;

void expectDay(const Date& d, int month, int day, int year) {
    datelib::testing::expectFields(d, month, day, year);
    // A moved date holds a real day: its fields count back to its own count and weekday.
    const Date recount(month, day, year);
    EXPECT_EQ(d.julDate(), recount.julDate());
    EXPECT_EQ(d.NDOW(), recount.NDOW());
}

TEST(Arithmetic, AddAndSubtractDays) {
    const Date d(7, 13, 1991);
    expectDay(d + 14, 7, 27, 1991);
    expectDay(d + 14L, 7, 27, 1991);
    expectDay(d - 13, 6, 30, 1991);
    expectDay(d - 13L, 6, 30, 1991);
    EXPECT_EQ((d + (-5)).julDate(), (d - 5).julDate());
    EXPECT_EQ((d - (-5L)).julDate(), (d + 5L).julDate());
    EXPECT_EQ((d + 14).julDate(), d.julDate() + 14);
    expectDay(d, 7, 13, 1991);  // the operand is not moved
}

TEST(Arithmetic, DifferenceIsSigned) {
    const Date a(7, 13, 1991);
    const Date b(7, 27, 1991);
    EXPECT_EQ(a - b, -14);
    EXPECT_EQ(b - a, 14);
    EXPECT_EQ(a - a, 0);
    EXPECT_EQ(a - (a + 14), -14);
    EXPECT_EQ(Date(10, 15, 1582) - Date(10, 4, 1582), 1);
    EXPECT_EQ(Date(1, 1, 1) - Date(12, 31, -1), 1);
    EXPECT_EQ(Date(12, 31, 32767) - Date(1, 1, -4713), 13689324);
}

// Adding 0 puts real-day fields back: the date becomes the day its count names.
TEST(Arithmetic, AddingZeroGivesTheRealDay) {
    const Date overflowing(2, 31, 1993);
    const Date moved = overflowing + 0;
    expectDay(moved, 3, 3, 1993);
    EXPECT_EQ(moved == overflowing, 1);

    // The invalid date counts to November 30, 2 B.C.E.
    const Date invalid;
    const Date copyOfInvalid(invalid);
    expectDay(copyOfInvalid + 0, 11, 30, -2);
    EXPECT_EQ(copyOfInvalid == Date(11, 30, -2), 1);
}

struct StepRow {
    int month, day, year;
    long n;
    int wantMonth, wantDay, wantYear;
};

TEST(Arithmetic, StepsAcrossBoundaries) {
    const StepRow rows[] = {
        {12, 31, 1991, 1, 1, 1, 1992},
        {3, 1, 1992, -1, 2, 29, 1992},
        {3, 1, 1993, -1, 2, 28, 1993},
        {3, 1, 1900, -1, 2, 28, 1900},
        {3, 1, 1500, -1, 2, 29, 1500},
        {10, 4, 1582, 1, 10, 15, 1582},  // the ten dropped days
        {10, 15, 1582, -1, 10, 4, 1582},
        {9, 30, 1582, 20, 10, 30, 1582},
        {12, 31, -1, 1, 1, 1, 1},  // no year 0
        {1, 1, 1, -1, 12, 31, -1},
        {1, 1, 1, -365, 1, 1, -1},  // 1 B.C.E. has 365 days, 4 B.C.E. 366
        {1, 1, -4, 366, 1, 1, -3},
        {3, 1, -4, -1, 2, 29, -4},
        {1, 1, 2000, 36525, 1, 1, 2100},
        {1, 1, 2000, -2451544, 1, 1, -4713},
        {1, 1, -4713, 13689324, 12, 31, 32767},
    };
    for (const StepRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.month) + "/" + std::to_string(r.day) + "/" +
                     std::to_string(r.year) + " by " + std::to_string(r.n));
        const Date d(r.month, r.day, r.year);
        expectDay(d + r.n, r.wantMonth, r.wantDay, r.wantYear);
        expectDay(d - (-r.n), r.wantMonth, r.wantDay, r.wantYear);
        Date moved = d;
        moved += r.n;
        expectDay(moved, r.wantMonth, r.wantDay, r.wantYear);
        moved -= r.n;
        EXPECT_EQ(moved.julDate(), d.julDate());
        if (r.n >= INT16_MIN && r.n <= INT16_MAX) {
            expectDay(d + static_cast<int>(r.n), r.wantMonth, r.wantDay, r.wantYear);
        }
    }
}

// An int count is 16 bits wide and a long count 32, and the day count wraps at 32 bits.
TEST(Arithmetic, CountsWrapAtTheirWidths) {
    const Date d(7, 13, 1991);
    EXPECT_EQ((d + 65537).julDate(), d.julDate() + 1);
    EXPECT_EQ((d + 32768).julDate(), d.julDate() - 32768);  // 0x8000 is -32768
    EXPECT_EQ((d - 65535).julDate(), d.julDate() + 1);      // 0xFFFF is -1
    if constexpr (sizeof(long) > 4) {
        EXPECT_EQ((d + ((1L << 32) + 3)).julDate(), d.julDate() + 3);
        Date e = d;
        e -= (1L << 32) + 3;
        EXPECT_EQ(e.julDate(), d.julDate() - 3);
    }
    const Date start(0L);
    EXPECT_EQ((start - 1L).julDate(), -1);
    EXPECT_EQ((start - 1).julDate(), -1);
    const Date top(static_cast<long>(INT32_MAX));
    EXPECT_EQ((top + 1L).julDate(), INT32_MIN);
    EXPECT_EQ(Date(static_cast<long>(INT32_MIN)) - top, 1);  // the difference wraps too
}

TEST(Arithmetic, CompoundAssignmentReturnsTheDate) {
    Date d(7, 13, 1991);
    EXPECT_EQ(&(d += 4L), &d);
    EXPECT_EQ(&(d -= 4L), &d);
    expectDay(d, 7, 13, 1991);
    d += 4;  // an int count widens to the long form
    d -= 4;
    expectDay(d, 7, 13, 1991);

    const datelib::testing::DisplayStateGuard guard;
    std::ostringstream os;
    os << (d += 10L);
    EXPECT_EQ(os.str(), "7/23/1991");
}

enum class Step { PreInc, PostInc, PreDec, PostDec };

Date step(Date& d, Step s) {
    switch (s) {
        case Step::PreInc:
            return ++d;
        case Step::PostInc:
            return d++;
        case Step::PreDec:
            return --d;
        case Step::PostDec:
            return d--;
    }
    return d;
}

// Prefix forms yield the date before the step, postfix forms the date after it.
TEST(Arithmetic, StepsYieldReversedValues) {
    const struct {
        Step step;
        int yields;  // day of April 1967
        int leaves;
    } rows[] = {
        {Step::PostInc, 14, 14},
        {Step::PreInc, 13, 14},
        {Step::PostDec, 12, 12},
        {Step::PreDec, 13, 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.step));
        Date d(4, 13, 1967);
        const Date yielded = step(d, r.step);
        expectDay(yielded, 4, r.yields, 1967);
        expectDay(d, 4, r.leaves, 1967);
    }

    Date a(4, 13, 1967);
    expectDay((a++) + 1, 4, 15, 1967);
    expectDay(a, 4, 14, 1967);
    Date b(4, 13, 1967);
    expectDay((++b) + 1, 4, 14, 1967);
    expectDay(b, 4, 14, 1967);
}

// The value handed back is made by the copy constructor, so it keeps the fields of the date it
// copies and recounts from them.
TEST(Arithmetic, StepsYieldCopiesOfTheFields) {
    Date d(2, 31, 1993);  // counts to March 3
    const Date before = ++d;
    EXPECT_EQ(before.NMonth(), 2);
    EXPECT_EQ(before.Day(), 31);
    EXPECT_EQ(before.julDate(), 2449049);
    expectDay(d, 3, 4, 1993);

    Date e(2, 31, 1993);
    expectDay(e--, 3, 2, 1993);

    Date f;  // the invalid date, count 0
    const Date yielded = ++f;
    EXPECT_EQ(yielded.julDate(), 1721026);  // the copy recounts 0/0/0
    expectDay(f, 1, 2, -4713);              // the step moved count 0
}

TEST(Arithmetic, ComparisonsFollowTheCount) {
    const Date a(7, 14, 1991);
    const Date b(8, 1, 1991);
    EXPECT_EQ(a < b, 1);
    EXPECT_EQ(a <= b, 1);
    EXPECT_EQ(a != b, 1);
    EXPECT_EQ(a > b, 0);
    EXPECT_EQ(a >= b, 0);
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(b > a, 1);
    EXPECT_EQ(b >= a, 1);
    EXPECT_EQ(b < a, 0);

    const Date copy(a);
    EXPECT_EQ(a == copy, 1);
    EXPECT_EQ(a <= copy, 1);
    EXPECT_EQ(a >= copy, 1);
    EXPECT_EQ(a < copy, 0);
    EXPECT_EQ(a > copy, 0);
    EXPECT_EQ(a != copy, 0);

    // Only the count is compared: different fields for one day are equal.
    EXPECT_EQ(Date(2, 31, 1993) == Date(3, 3, 1993), 1);
    EXPECT_EQ(Date(1, 1, 0) == Date(1, 1, -1), 1);
    const Date invalid;
    const Date copyOfInvalid(invalid);
    EXPECT_EQ(copyOfInvalid == Date(11, 30, -2), 1);

    // The count is read unsigned: the first day of the range precedes the last.
    EXPECT_EQ(Date(0L) < Date(13689324L), 1);
    EXPECT_EQ(Date(-1L) > Date(13689324L), 1);
}

// <=> and the comparisons with a count, either side, against the built-in order of the counts
// read as unsigned 32 bits; counts at the ends of the range and of both 32-bit readings.
TEST(Arithmetic, ThreeWayAndCountComparisonsFollowTheUnsignedCount) {
    const long counts[] = {0,       1,        1721026,  2299159,    2299160,    2448450,
                           2448451, 13689324, 13689325, 0x3FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF - 1,
                           -2,      -1};
    for (const long x : counts) {
        for (const long y : counts) {
            const Date a(x);
            const Date b(y);
            const auto ux = static_cast<std::uint32_t>(x);
            const auto uy = static_cast<std::uint32_t>(y);
            const std::strong_ordering expected = ux <=> uy;
            ASSERT_EQ(a <=> b, expected) << x << ' ' << y;
            ASSERT_EQ(a <=> y, expected) << x << ' ' << y;
            ASSERT_EQ(x <=> b, expected) << x << ' ' << y;
            ASSERT_EQ(a == y, ux == uy) << x << ' ' << y;
            ASSERT_EQ(x == b, ux == uy) << x << ' ' << y;
            ASSERT_EQ(a != y, ux != uy) << x << ' ' << y;
            ASSERT_EQ(x != b, ux != uy) << x << ' ' << y;
            ASSERT_EQ(a < y, ux < uy) << x << ' ' << y;
            ASSERT_EQ(x < b, ux < uy) << x << ' ' << y;
            ASSERT_EQ(a <= y, ux <= uy) << x << ' ' << y;
            ASSERT_EQ(x >= b, ux >= uy) << x << ' ' << y;
            ASSERT_EQ(a > y, ux > uy) << x << ' ' << y;
            ASSERT_EQ(x > b, ux > uy) << x << ' ' << y;
            // The six relations between dates keep their int results and agree with <=>.
            ASSERT_EQ(a < b, std::is_lt(a <=> b) ? 1 : 0) << x << ' ' << y;
            ASSERT_EQ(a >= b, std::is_gteq(a <=> b) ? 1 : 0) << x << ' ' << y;
            ASSERT_EQ(a == b, std::is_eq(a <=> b) ? 1 : 0) << x << ' ' << y;
        }
    }
    // Only the count: different fields for one day are equivalent, and so is the count itself,
    // of any integer type.
    EXPECT_EQ(Date(2, 31, 1993) <=> Date(3, 3, 1993), std::strong_ordering::equal);
    EXPECT_TRUE(Date(7, 13, 1991) == 2448450 && 2448450u == Date(7, 13, 1991));
    EXPECT_TRUE(Date(7, 13, 1991) < 2448451LL && 0 < Date(7, 13, 1991));
    // Bad text gives the invalid date, which has the count of 0/0/0.
    EXPECT_TRUE(Date("no such day") == 1721026L);
}

// A walk day by day across the 1582 reform and 1 B.C.E.: each step is the next calendar day.
TEST(Arithmetic, StepsFollowTheWalk) {
    using namespace datelib::testing;
    const auto& starts = MonthStarts::get();
    for (int startYear : {-3, 1580}) {
        const long first = starts.first(startYear, 1);
        CivilDay walk{startYear, 1, 1};
        Date up(first);
        for (int i = 0; i < 5 * 366; ++i) {
            const CivilDay next = walkNext(walk);
            up++;
            ASSERT_EQ((CivilDay{up.NYear4(), up.NMonth(), up.Day()}), next) << i;
            Date back = up;
            back--;
            ASSERT_EQ((CivilDay{back.NYear4(), back.NMonth(), back.Day()}), walk) << i;
            walk = next;
        }
    }
}

}  // namespace
