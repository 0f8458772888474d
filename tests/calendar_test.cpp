// The date record: constructors, setters, the two conversions, leap years and month lengths.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "expect_fields.h"
#include "probe.h"
#include "today_fixture.h"

namespace {

using datelib::Date;
using datelib::dosdate_t;
using datelib::testing::CivilDay;
using datelib::testing::expectFields;
using datelib::testing::Probe;

struct MdyRow {
    int month, day, year;
    long julian;
    int wday;
};

// Fields are stored as given; the count is that of the day they count to.
TEST(Calendar, FieldsCountToTheirDay) {
    const MdyRow rows[] = {
        {1, 1, 2000, 2451544, 7},
        {7, 13, 1991, 2448450, 7},
        {10, 4, 1582, 2299159, 5},   // last Julian day
        {10, 15, 1582, 2299160, 6},  // first Gregorian day, the next count
        {10, 10, 1582, 2299165, 4},  // a dropped day, read by the Julian calendar
        {1, 1, 1, 1721423, 7},
        {12, 31, -1, 1721422, 6},  // the day before January 1 of the year 1
        {1, 1, -1, 1721058, 6},
        {1, 1, 0, 1721058, 6},  // year 0 converts like -1
        {2, 28, -1, 1721116, 1},
        {3, 1, -1, 1721117, 2},
        {2, 29, -1, 1721117, 2},  // 1 B.C.E. is a common year
        {2, 29, -4, 1720021, 5},  // 4 B.C.E. is a leap year
        {1, 1, -4713, 0, 3},
        {2, 29, 1900, 2415079, 5},  // March 1, 1900
        {2, 29, 1500, 2268991, 7},  // a leap day of the Julian calendar
        {13, 1, 1993, 2449353, 7},  // January 1, 1994
        {1, 1, 1994, 2449353, 7},
        {2, 31, 1993, 2449049, 4},  // March 3, 1993
        {3, 3, 1993, 2449049, 4},
        {0, 15, 1994, 2449336, 4},  // December 15, 1993
        {12, 15, 1993, 2449336, 4},
        {12, 31, 32767, 13689324, 1},  // the last day of the range
    };
    for (const MdyRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.month) + "/" + std::to_string(r.day) + "/" +
                     std::to_string(r.year));
        const Date d(r.month, r.day, r.year);
        expectFields(d, r.month, r.day, r.year);
        EXPECT_EQ(d.julDate(), r.julian);
        EXPECT_EQ(d.NDOW(), r.wday);
    }
}

struct CountRow {
    long julian;
    int month, day, year, wday;
};

// A count always gives a real day: never a dropped day of 1582, never year 0.
TEST(Calendar, CountGivesRealDay) {
    const CountRow rows[] = {
        {0, 1, 1, -4713, 3},
        // The count of the invalid date 0/0/0.
        {1721026, 11, 30, -2, 2},
        {1721058, 1, 1, -1, 6},
        {1721422, 12, 31, -1, 6},
        {1721423, 1, 1, 1, 7},
        {2299159, 10, 4, 1582, 5},
        {2299160, 10, 15, 1582, 6},
        {2299165, 10, 20, 1582, 4},
        {2415079, 3, 1, 1900, 5},
        {2450000, 10, 10, 1995, 3},
        {2451544, 1, 1, 2000, 7},
        {13689324, 12, 31, 32767, 1},
    };
    for (const CountRow& r : rows) {
        SCOPED_TRACE(r.julian);
        const Date d(r.julian);
        expectFields(d, r.month, r.day, r.year);
        EXPECT_EQ(d.NDOW(), r.wday);
        EXPECT_EQ(d.julDate(), r.julian);
        Date s(7, 13, 1991);
        EXPECT_EQ(&s.Set(r.julian), &s);
        expectFields(s, r.month, r.day, r.year);
        EXPECT_EQ(s.NDOW(), r.wday);
    }
}

// An int argument is a 16-bit value and a long a 32-bit one; month and day keep their low 8 bits.
TEST(Calendar, ArgumentsAreReadAtTheirWidths) {
    expectFields(Date(7 + 256, 13 + 512, 1991 + 65536), 7, 13, 1991);
    EXPECT_EQ(Date(7 + 256, 13, 1991).julDate(), 2448450);
    expectFields(Date(7, 4, -44 - 65536), 7, 4, -44);

    const long high = 1L << 32;
    if constexpr (sizeof(long) > 4) {
        const Date wrapped(high + 2450000L);
        expectFields(wrapped, 10, 10, 1995);
        EXPECT_EQ(wrapped.julDate(), 2450000);
    }
    // Beyond the range the count keeps its 32 bits and julDate hands them back signed.
    EXPECT_EQ(Date(-1L).julDate(), -1);
    EXPECT_EQ(Date(static_cast<long>(INT32_MIN)).julDate(), INT32_MIN);
}

// Every day count from January 1, 4713 B.C.E. to December 31, 32767, against the walk.
TEST(Calendar, EveryCountRoundTripsAndFollowsTheWalk) {
    using namespace datelib::testing;
    CivilDay expected = kWalkFirstDay;
    int expectedWday = kWalkFirstWeekday;
    long failures = 0;
    for (long j = 0; j <= kWalkLastCount; ++j) {
        const Date d(j);
        const CivilDay got{d.NYear4(), d.NMonth(), d.Day()};
        const bool ok = got == expected && d.NDOW() == expectedWday && d.julDate() == j &&
                        Date(got.month, got.day, got.year).julDate() == j;
        if (!ok && ++failures <= 10) {
            ADD_FAILURE() << "count " << j << ": got " << got.month << "/" << got.day << "/"
                          << got.year << " wday " << d.NDOW() << ", walk gives " << expected.month
                          << "/" << expected.day << "/" << expected.year << " wday "
                          << expectedWday;
        }
        expected = walkNext(expected);
        expectedWday = walkNextWeekday(expectedWday);
    }
    EXPECT_EQ(failures, 0);
    // The walk itself ends where the range does.
    EXPECT_EQ(expected, (CivilDay{32768, 1, 1}));
}

TEST(Calendar, LeapYearRule) {
    const struct {
        int year, leap;
    } rows[] = {
        {1500, 1}, {1582, 0}, {1584, 1}, {1600, 1},  {1700, 0},  {1900, 0}, {2000, 1},
        {2100, 0}, {-4, 1},   {-1, 0},   {-2, 0},    {-3, 0},    {0, 1},    {-8, 1},
        {4, 1},    {100, 1},  {-100, 1}, {-4713, 0}, {32767, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Date(6, 1, r.year).isLeapYear(), r.leap) << r.year;
    }
}

TEST(Calendar, DaysInMonth) {
    const struct {
        int month, year, days;
    } rows[] = {
        {1, 1991, 31}, {2, 1991, 28},  {2, 1992, 29},   {2, 1900, 28}, {2, 2000, 29},
        {2, 1500, 29}, {2, 0, 29},     {2, -1, 28},     {2, -4, 29},   {4, 1991, 30},
        {9, 1582, 30}, {10, 1582, 31}, {12, 32767, 31},
    };
    for (const auto& r : rows) {
        Date d(r.month, 1, r.year);
        EXPECT_EQ(d.DaysInMonth(), r.days) << r.month << "/" << r.year;
    }
    // Year 0 counts like -1: its February has 29 days by the rule, but 2/29/0 is March 1.
    EXPECT_EQ(Date(2, 29, 0).julDate(), Date(3, 1, 0).julDate());
}

// Only months 1 to 12 have lengths; no other month reaches into the table.
TEST(Calendar, DaysInMonthIsZeroOutsideTheYear) {
    for (int month = 0; month <= 255; month = month == 0 ? 13 : month + 1) {
        for (int year : {-1, 0, 1992, 1993}) {
            Date d(month, 1, year);
            EXPECT_EQ(d.DaysInMonth(), 0) << month << "/" << year;
        }
    }
    Date invalid;
    EXPECT_EQ(invalid.DaysInMonth(), 0);
}

struct SetRow {
    int month, day, year;              // arguments
    int wantMonth, wantDay, wantYear;  // stored fields
};

TEST(Calendar, SetLimitsYearAndDay) {
    const SetRow rows[] = {
        {2, 31, 1991, 2, 28, 1991},  // the day is cut to the month's length
        {2, 30, 2000, 2, 29, 2000},
        {2, 29, 1900, 2, 28, 1900},
        {2, 29, 1500, 2, 29, 1500},
        {2, 29, 0, 2, 29, 0},  // year 0 is leap by the rule
        {6, 15, 9999, 6, 15, 9999},
        {6, 15, 10000, 6, 15, 0},  // a year above 9999 becomes 0
        {6, 15, 12000, 6, 15, 0},
        {6, 15, -50, 6, 15, -50},  // negative years pass
        {6, 15, 1991 + 65536, 6, 15, 1991},
        {6, 0, 1991, 6, 0, 1991},     // no lower limit: day 0 stays, an invalid date
        {6, -1, 1991, 6, 255, 1991},  // ... and a negative day keeps its low 8 bits
        {2 + 256, 31, 1991, 2, 28, 1991},
        {13, 5, 2000, 13, 0, 2000},  // a month without days allows day 0 only
        {0, 5, 2000, 0, 0, 2000},
        {255, 31, 1991, 255, 0, 1991},
    };
    for (const SetRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.month) + "/" + std::to_string(r.day) + "/" +
                     std::to_string(r.year));
        Date d(7, 13, 1991);
        Date& result = d.Set(r.month, r.day, r.year);
        EXPECT_EQ(&result, &d);
        expectFields(d, r.wantMonth, r.wantDay, r.wantYear);
        const Date fresh(r.wantMonth, r.wantDay, r.wantYear);
        EXPECT_EQ(d.julDate(), fresh.julDate());
        EXPECT_EQ(d.NDOW(), fresh.NDOW());
    }
}

TEST(Calendar, SetWithoutArgumentsReadsToday) {
    const datelib::testing::FixedToday today(2, 29, 2000);
    Date d(7, 13, 1991);
    EXPECT_EQ(&d.Set(), &d);
    expectFields(d, 2, 29, 2000);
    EXPECT_EQ(d.julDate(), Date(2, 29, 2000).julDate());
    EXPECT_EQ(d.NDOW(), 3);  // a Tuesday
}

TEST(Calendar, GetDateGivesTheStoredFieldsWithWeekdayZero) {
    const struct {
        Date date;
        unsigned day, month, year;
    } rows[] = {
        {Date(7, 13, 1991), 13, 7, 1991},
        {Date(7, 4, -44), 4, 7, 65492},  // the year's 16 bits, read unsigned
        {Date(2, 31, 1993), 31, 2, 1993},
        {Date(), 0, 0, 0},
    };
    for (const auto& r : rows) {
        const dosdate_t rec = r.date.getDate();
        EXPECT_EQ(rec.day, r.day);
        EXPECT_EQ(rec.month, r.month);
        EXPECT_EQ(rec.year, r.year);
        EXPECT_EQ(rec.dayofweek, 0);
    }
}

TEST(Calendar, RecordConstructorReadsYearSigned) {
    const Date d(dosdate_t{13, 7, 1991, 3});
    expectFields(d, 7, 13, 1991);
    EXPECT_EQ(d.julDate(), 2448450);
    EXPECT_EQ(d.NDOW(), 7);  // the record's weekday is not read

    const Date bce(dosdate_t{4, 7, 65492, 0});
    expectFields(bce, 7, 4, -44);
    EXPECT_EQ(bce.julDate(), Date(7, 4, -44).julDate());

    const Date unnormalised(dosdate_t{31, 2, 1993, 0});
    expectFields(unnormalised, 2, 31, 1993);
    EXPECT_EQ(unnormalised.julDate(), 2449049);
}

TEST(Calendar, DefaultDateAndItsCopy) {
    const Date invalid;
    expectFields(invalid, 0, 0, 0);
    EXPECT_EQ(invalid.julDate(), 0);
    EXPECT_EQ(invalid.NDOW(), 0);

    // The copy counts its fields afresh: 0/0/0 is November 30, 2 B.C.E., a Monday.
    const Date copy(invalid);
    expectFields(copy, 0, 0, 0);
    EXPECT_EQ(copy.julDate(), 1721026);
    EXPECT_EQ(copy.NDOW(), 2);
}

// The copy constructor reads only month, day and year; assignment copies all five fields.
TEST(Calendar, CopyRecountsWhileAssignmentCopiesAll) {
    // 7/13/1991 with a count and a weekday that disagree with its fields.
    const Probe planted = Probe::raw(5, 1991, 7, 13, 1);

    const Date copy(planted);
    expectFields(copy, 7, 13, 1991);
    EXPECT_EQ(copy.julDate(), 2448450);
    EXPECT_EQ(copy.NDOW(), 7);

    Date assigned(1, 1, 2000);
    assigned = planted;
    expectFields(assigned, 7, 13, 1991);
    EXPECT_EQ(assigned.julDate(), 5);
    EXPECT_EQ(assigned.NDOW(), 1);

    assigned = Date();
    EXPECT_EQ(assigned.julDate(), 0);
    EXPECT_EQ(assigned.NDOW(), 0);
}

}  // namespace
