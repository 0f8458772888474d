// Dates and std::chrono: the same physical day on both sides, Julian fields before the reform.
#include <chrono>
#include <cstdint>
#include <type_traits>
#include <unordered_set>

#include <datelib/chrono.h>
#include <datelib/date.h>
#include <gtest/gtest.h>

namespace {

using datelib::Date;
using datelib::fromSysDays;
using datelib::fromYearMonthDay;
using datelib::toSysDays;
using datelib::toYearMonthDay;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;
using namespace std::chrono_literals;

constexpr long kEpoch = 2440587;      // January 1, 1970
constexpr long kReform = 2299160;     // October 15, 1582, the first Gregorian day
constexpr long kLast = 13689324;      // December 31, 32767
constexpr long kMarch1BCE = 1721117;  // from here on the count is the Julian day number - 1
constexpr long kJan1CE = 1721423;     // January 1, 1

// Days from 1970-01-01 of a proleptic Julian calendar date, astronomical years (0 is 1 B.C.E.).
// Written apart from the library, in four-year cycles from March 1 of year 0, so that the
// library's Julian fields are checked against a second calendar and not against themselves.
constexpr long long julianCalendarDays(long long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long long cycle = (y >= 0 ? y : y - 3) / 4;
    const auto yoc = static_cast<unsigned>(y - cycle * 4);                 // [0, 3]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    // Julian March 1 of year 0 is Gregorian February 28 of year 0: two days before the
    // Gregorian origin of the same algorithm.
    return cycle * 1461 + yoc * 365 + doy - 719470;
}

// The library's own count of a B.C.E. date (year < 0), written apart from it: every year 365
// days and a leap day in the years divisible by 4 as stored (4, 8, ... B.C.E.), counted back from
// January 1, 1.
long long bceCount(int y, unsigned m, unsigned d) {
    const bool leap = y % 4 == 0;
    constexpr unsigned before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const unsigned doy = before[m - 1] + (leap && m > 2 ? 1 : 0) + d;  // [1, 366]
    return kJan1CE - (365LL * -y + -y / 4) + doy - 1;
}

struct KnownDay {
    int month, day, year;  // the library's fields, Julian before the reform
    long count;
    year_month_day gregorian;
};

const KnownDay kKnownDays[] = {
    {1, 1, 1970, kEpoch, 1970y / 1 / 1},
    {7, 13, 1991, 2448450, 1991y / 7 / 13},
    {10, 4, 1582, kReform - 1, 1582y / 10 / 14},  // the last Julian day
    {10, 15, 1582, kReform, 1582y / 10 / 15},     // the next day of the count
    {2, 29, 1500, 2268991, 1500y / 3 / 10},       // a Julian leap day that Gregorian lacks
    {1, 1, 1, 1721423, year{0} / 12 / 30},
    {12, 31, -1, 1721422, year{0} / 12 / 29},  // 1 B.C.E. is year 0 in std::chrono
    {3, 1, -1, kMarch1BCE, year{0} / 2 / 28},
    // The library's 1 B.C.E. has no leap day: the day before March 1 is February 28.
    {2, 28, -1, kMarch1BCE - 1, year{0} / 2 / 27},
    {3, 15, -44, 1705426, year{-43} / 3 / 14},
    {1, 1, -4713, 0, year{-4713} / 11 / 25},        // the first day of the count
    {12, 31, 32767, kLast, year{32767} / 12 / 31},  // the last day of the range
};

TEST(Interop, KnownDaysKeepTheirCountAndShowGregorianFields) {
    for (const KnownDay& k : kKnownDays) {
        SCOPED_TRACE(::testing::Message() << k.month << '/' << k.day << '/' << k.year);
        ASSERT_TRUE(k.gregorian.ok());
        const Date d(k.month, k.day, k.year);
        EXPECT_EQ(d.julDate(), k.count);
        EXPECT_EQ(toSysDays(d), sys_days{k.gregorian});
        EXPECT_EQ(toSysDays(d).time_since_epoch().count(), k.count - kEpoch);
        EXPECT_EQ(toYearMonthDay(d), k.gregorian);

        for (const Date& back :
             {fromYearMonthDay(k.gregorian), fromSysDays(sys_days{k.gregorian})}) {
            EXPECT_EQ(back.julDate(), k.count);
            EXPECT_EQ(back.NMonth(), k.month);
            EXPECT_EQ(back.Day(), k.day);
            EXPECT_EQ(back.NYear4(), k.year);
            EXPECT_EQ(back.NDOW(), d.NDOW());
        }
    }
}

TEST(Interop, EpochIsCount2440587) {
    EXPECT_EQ(fromSysDays(sys_days{days{0}}).julDate(), 2440587L);
    EXPECT_EQ(toSysDays(Date(2440587L)), sys_days{days{0}});
}

TEST(Interop, GregorianDaysOfTheReformGapAreJulianSeptemberAndOctober) {
    // October 5 to 14, 1582 exist in std::chrono's proleptic calendar but not in the library's:
    // they are the Julian days September 25 to October 4.
    for (unsigned g = 5; g <= 14; ++g) {
        const Date d = fromYearMonthDay(1582y / 10 / g);
        const unsigned julianDay = g + 20;  // 5 -> September 25 ... 14 -> October 4
        EXPECT_EQ(d.NMonth(), julianDay <= 30 ? 9 : 10) << g;
        EXPECT_EQ(d.Day(), static_cast<int>(julianDay <= 30 ? julianDay : julianDay - 30)) << g;
        EXPECT_EQ(d.NYear4(), 1582) << g;
    }
    // Thursday, October 4 is followed by Friday, October 15 on both sides.
    const Date last(10, 4, 1582);
    const Date next = last + 1L;
    EXPECT_EQ(next.NMonth(), 10);
    EXPECT_EQ(next.Day(), 15);
    EXPECT_EQ(toSysDays(next) - toSysDays(last), days{1});
    EXPECT_EQ(std::chrono::weekday{toSysDays(last)}, std::chrono::Thursday);
    EXPECT_EQ(std::chrono::weekday{toSysDays(next)}, std::chrono::Friday);
}

// Every 97th day of the range (and both ends): the count maps one to one, the fields are the
// Julian calendar's before the reform and the Gregorian calendar's from it, and the weekday agrees.
TEST(Interop, SampledRangeRoundTripsAndMatchesTheCalendars) {
    long checked = 0;
    for (long j = 0;; j = (j + 97 > kLast && j != kLast) ? kLast : j + 97) {
        const Date d(j);
        const sys_days s = toSysDays(d);
        const long long fromEpoch = s.time_since_epoch().count();
        const year_month_day ymd = toYearMonthDay(d);
        ASSERT_EQ(fromEpoch, j - kEpoch) << j;
        ASSERT_TRUE(ymd.ok()) << j;
        ASSERT_EQ(sys_days{ymd}, s) << j;
        ASSERT_EQ(fromSysDays(s).julDate(), j) << j;
        ASSERT_EQ(fromYearMonthDay(ymd).julDate(), j) << j;
        ASSERT_EQ(d.NDOW() - 1, static_cast<int>(std::chrono::weekday{s}.c_encoding())) << j;
        const int y = d.NYear4();
        const auto m = static_cast<unsigned>(d.NMonth());
        const auto dd = static_cast<unsigned>(d.Day());
        if (j >= kReform) {
            ASSERT_EQ(year_month_day(year{y}, std::chrono::month{m}, std::chrono::day{dd}), ymd)
                << j;
        } else if (j >= kMarch1BCE) {
            ASSERT_EQ(julianCalendarDays(y < 0 ? y + 1 : y, m, dd), fromEpoch) << j;
        } else {
            ASSERT_EQ(bceCount(y, m, dd), j) << j;
        }
        ++checked;
        if (j == kLast) break;
    }
    EXPECT_GT(checked, kLast / 97);
}

TEST(Interop, BeyondTheRangeOnlyTheCountSurvives) {
    // A day past December 31, 32767 has no year of the library, nor of std::chrono.
    EXPECT_FALSE(toYearMonthDay(Date(kLast + 1)).ok());
    EXPECT_EQ(toSysDays(Date(kLast + 1)), toSysDays(Date(kLast)) + days{1});
    // The day before January 1, 4713 B.C.E. is still a std::chrono day.
    EXPECT_EQ(toYearMonthDay(Date(-1L)), year{-4713} / 11 / 24);
    // sys_days wider than the count wrap at 32 bits, as Date(long) does.
    const sys_days far{days{(std::int64_t{1} << 32) + 5}};
    EXPECT_EQ(fromSysDays(far).julDate(), fromSysDays(sys_days{days{5}}).julDate());
    EXPECT_EQ(fromSysDays(sys_days{days{-kEpoch - 1}}).julDate(), -1L);
}

TEST(Interop, InvalidDatesAndFieldsGiveInvalidResults) {
    for (const Date& bad : {Date(), Date("not a date"), Date("2/30/1993")}) {
        EXPECT_EQ(bad.NMonth(), 0);
        EXPECT_FALSE(toYearMonthDay(bad).ok());
    }
    for (const year_month_day& ymd :
         {year{2023} / 13 / 1, year{2023} / 0 / 1, year{-32768} / 1 / 1}) {
        const Date d = fromYearMonthDay(ymd);
        EXPECT_EQ(d.NMonth(), 0);
        EXPECT_EQ(d.Day(), 0);
        EXPECT_EQ(d.NYear4(), 0);
    }
    // A day past the month's end counts on, as std::chrono and Date(int, int, int) count it.
    const Date d = fromYearMonthDay(2023y / 2 / 30);
    EXPECT_EQ(d.julDate(), Date(3, 2, 2023).julDate());
    EXPECT_EQ(d.NMonth(), 3);
    EXPECT_EQ(d.Day(), 2);
}

TEST(Interop, UnnormalisedFieldsConvertAsTheDayTheyCountTo) {
    EXPECT_EQ(toYearMonthDay(Date(2, 31, 1993)), 1993y / 3 / 3);
    EXPECT_EQ(toYearMonthDay(Date(13, 1, 2000)), 2001y / 1 / 1);
    EXPECT_EQ(toYearMonthDay(Date(3, 0, 2024)), 2024y / 2 / 29);
}

TEST(Interop, HashFollowsTheCount) {
    const std::hash<Date> h;
    EXPECT_EQ(h(Date(2, 31, 1993)), h(Date(3, 3, 1993)));
    EXPECT_EQ(h(Date("7/13/1991")), h(Date(7, 13, 1991)));
    std::unordered_set<Date> set{Date(7, 13, 1991), Date("Sat, Jul 13, 1991"), Date(2448450L),
                                 Date(7, 14, 1991)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(fromYearMonthDay(1991y / 7 / 14)), 1u);
}

// The conversions are named functions, so no date turns into a std::chrono type, or back,
// unasked; and they are constant expressions like the rest of the calendar.
static_assert(!std::is_constructible_v<Date, sys_days>);
static_assert(!std::is_convertible_v<sys_days, Date>);
static_assert(!std::is_convertible_v<Date, sys_days>);
static_assert(!std::is_convertible_v<year_month_day, Date>);
constexpr sys_days kEpochDay{days{0}};
static_assert(noexcept(fromSysDays(kEpochDay)) && noexcept(toYearMonthDay(Date())));
static_assert(fromSysDays(kEpochDay).julDate() == kEpoch);
static_assert(toYearMonthDay(Date(10, 4, 1582)) == 1582y / 10 / 14);
static_assert(fromYearMonthDay(1991y / 7 / 13) == Date(7, 13, 1991));
static_assert(std::is_same_v<decltype(Date(0L) + 14), Date>);
static_assert(std::is_same_v<decltype(Date(0L) - Date(0L)), long>);

}  // namespace
