// Calendar queries (day and week numbers, first and last days) and the week, month and year steps.
#include <cstdint>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "expect_fields.h"
#include "findings.h"

namespace {

using datelib::Date;
using datelib::dosdate_t;
using datelib::testing::CivilDay;
using datelib::testing::expectFields;
using datelib::testing::Findings;
using datelib::testing::MonthStarts;
using datelib::testing::walkMonthLength;
using datelib::testing::walkNext;
using datelib::testing::walkWeekday;

std::string mdy(int month, int day, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

struct NumberRow {
    int month, day, year;
    int value;
};

TEST(Queries, DayOfYearFollowsTheCount) {
    const NumberRow rows[] = {
        {1, 1, 1993, 1},     {3, 1, 1992, 61},    {2, 16, 1993, 47}, {12, 31, 1992, 366},
        {12, 31, 1993, 365}, {2, 31, 1993, 62},    // counts on past the month's end
        {10, 4, 1582, 277},  {10, 15, 1582, 278},  // the dropped days are not counted
        {12, 31, 1582, 355}, {12, 31, 1900, 365}, {12, 31, -1, 365}, {12, 31, -4, 366},
        {1, 1, 0, 1},        {13, 1, 1993, 366},  // January 1994 counted from January 1993
        {0, 31, 1993, 0},                         // December 31 of the year before
    };
    for (const NumberRow& r : rows) {
        EXPECT_EQ(Date(r.month, r.day, r.year).DOY(), r.value) << mdy(r.month, r.day, r.year);
    }
}

TEST(Queries, WeekOfYearIsDayOfYearOverSevenPlusOne) {
    const NumberRow rows[] = {
        {1, 1, 1993, 1},    {1, 6, 1993, 1},    {1, 7, 1993, 2},    {1, 6, 2000, 1},
        {1, 7, 2000, 2},    {2, 16, 1993, 7},   {12, 29, 1993, 52}, {12, 30, 1993, 53},
        {12, 31, 1993, 53}, {12, 31, 1992, 53}, {12, 31, 1582, 51}, {10, 15, 1582, 40},
        {1, 6, -44, 1},     {1, 7, -44, 2},
    };
    for (const NumberRow& r : rows) {
        Date d(r.month, r.day, r.year);
        EXPECT_EQ(d.WOY(), r.value) << mdy(r.month, r.day, r.year);
    }
}

TEST(Queries, FirstWeekdayAndWeekOfMonth) {
    const struct {
        int month, day, year;
        int firstDom, wom;
    } rows[] = {
        {2, 1, 1993, 2, 1},
        {2, 16, 1993, 2, 3},
        {2, 28, 1993, 2, 5},
        {3, 1, 1992, 1, 1},  // the 1st on a Sunday
        {1, 2, 1993, 6, 1},
        {1, 3, 1993, 6, 2},   // the first Sunday starts week 2
        {1, 31, 1993, 6, 6},  // a 31-day month that begins on a Friday
        {5, 31, 1992, 6, 6},  // ... on a Friday (May 1, 1992)
        {8, 31, 1991, 5, 5},  // ... on a Thursday
        {6, 30, 1990, 6, 5},  // a 30-day month that begins on a Friday has 5 weeks
        {9, 30, 1990, 7, 6},  // ... on a Saturday, 6
        {2, 28, 2010, 2, 5},  // a February that begins on a Monday
        {2, 28, 2015, 1, 4},  // ... on a Sunday: four whole weeks
        // October 1582 runs Monday 1 to Thursday 4, then Friday 15: weeks follow the count.
        {10, 4, 1582, 2, 1},
        {10, 15, 1582, 2, 1},
        {10, 16, 1582, 2, 1},
        {10, 17, 1582, 2, 2},
        {10, 31, 1582, 2, 4},
        {2, 31, 1993, 2, 5},  // March 3 counted as the 31st day of February
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(mdy(r.month, r.day, r.year));
        Date d(r.month, r.day, r.year);
        EXPECT_EQ(d.FirstDOM(), r.firstDom);
        EXPECT_EQ(d.WOM(), r.wom);
    }
}

// The record of the month's last day; December ends on the 31st of its own year for every year.
TEST(Queries, EomGivesTheLastDayAsARecord) {
    const struct {
        int month, day, year;
        unsigned lastDay, lastMonth, lastYear;
    } rows[] = {
        {2, 16, 1991, 28, 2, 1991},  {2, 1, 1992, 29, 2, 1992},     {2, 10, 1900, 28, 2, 1900},
        {2, 10, 2000, 29, 2, 2000},  {12, 15, 1991, 31, 12, 1991},  {4, 30, 1991, 30, 4, 1991},
        {10, 1, 1582, 31, 10, 1582}, {2, 3, -4, 29, 2, 65532},      {2, 3, -1, 28, 2, 65535},
        {12, 5, -1, 31, 12, 65535},  {12, 5, 32767, 31, 12, 32767}, {1, 20, 1, 31, 1, 1},
        {0, 20, 1993, 31, 12, 1992},  // month 0 is December of the year before
        {13, 20, 1993, 31, 1, 1994},  // month 13 is January of the next
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(mdy(r.month, r.day, r.year));
        const Date d(r.month, r.day, r.year);
        const dosdate_t rec = d.eom();
        EXPECT_EQ(rec.day, r.lastDay);
        EXPECT_EQ(rec.month, r.lastMonth);
        EXPECT_EQ(rec.year, r.lastYear);
        EXPECT_EQ(rec.dayofweek, 0);
    }
}

struct DayRow {
    int month, day, year;
    int wantMonth, wantDay, wantYear;
    int wday;
};

void expectDay(const Date& d, const DayRow& r) {
    expectFields(d, r.wantMonth, r.wantDay, r.wantYear);
    EXPECT_EQ(d.julDate(), Date(r.wantMonth, r.wantDay, r.wantYear).julDate());
    EXPECT_EQ(d.NDOW(), r.wday);
}

TEST(Queries, FirstAndLastDays) {
    const DayRow bom[] = {
        {2, 16, 1993, 2, 1, 1993, 2},
        {2, 31, 1993, 2, 1, 1993, 2},  // the fields' month, not the counted one
        {10, 20, 1582, 10, 1, 1582, 2},
    };
    const DayRow eom[] = {
        {2, 16, 1993, 2, 28, 1993, 1},    {2, 10, 2000, 2, 29, 2000, 3},
        {12, 15, 1993, 12, 31, 1993, 6},  {12, 1, -1, 12, 31, -1, 6},
        {12, 1, 32767, 12, 31, 32767, 1}, {10, 1, 1582, 10, 31, 1582, 1},
        {2, 31, 1993, 2, 28, 1993, 1},    {13, 5, 1993, 1, 31, 1994, 2},
    };
    const DayRow boy[] = {
        {6, 6, 1993, 1, 1, 1993, 6},
        {12, 31, -1, 1, 1, -1, 6},
    };
    const DayRow eoy[] = {
        {6, 6, 1993, 12, 31, 1993, 6}, {2, 29, 2000, 12, 31, 2000, 1},
        {6, 1, 1582, 12, 31, 1582, 6}, {6, 1, -1, 12, 31, -1, 6},        // not December 31 of -2
        {1, 1, -2, 12, 31, -2, 5},     {6, 1, 32767, 12, 31, 32767, 1},  // year + 1 would wrap
    };
    const struct {
        const char* name;
        Date (Date::*query)();
        std::span<const DayRow> rows;
    } queries[] = {{"BOM", &Date::BOM, bom},
                   {"EOM", &Date::EOM, eom},
                   {"BOY", &Date::BOY, boy},
                   {"EOY", &Date::EOY, eoy}};
    for (const auto& q : queries)
        for (const DayRow& r : q.rows) {
            SCOPED_TRACE(std::string(q.name) + " " + mdy(r.month, r.day, r.year));
            Date d(r.month, r.day, r.year);
            expectDay((d.*q.query)(), r);
        }
}

// Two ways to the month's last day agree for every month value and year, December of year 0
// aside (eom keeps the stored year there, EOM gives the real day of 1 B.C.E.).
TEST(Queries, EomAgreesWithEOMForEveryMonth) {
    for (int month = 0; month <= 255; ++month) {
        for (int year : {-4712, -2, -1, 0, 1, 1582, 1993, 32766}) {
            if (month == 12 && year == 0) continue;
            Date d(month, 15, year);
            const dosdate_t rec = d.eom();
            const Date last = d.EOM();
            EXPECT_EQ(rec.day, last.Day()) << mdy(month, 15, year);
            EXPECT_EQ(rec.month, last.NMonth()) << mdy(month, 15, year);
            EXPECT_EQ(rec.year, static_cast<std::uint16_t>(last.NYear4())) << mdy(month, 15, year);
        }
    }
}

struct MonthsRow {
    int month, day, year;
    int n;
    int wantMonth, wantDay, wantYear;
};

TEST(Queries, AddMonthsCarriesTheYearForEitherSign) {
    const MonthsRow rows[] = {
        {1, 15, 1993, -1, 12, 15, 1992},
        {1, 15, 1993, -11, 2, 15, 1992},
        {1, 15, 1993, -12, 1, 15, 1992},
        {1, 15, 1993, -13, 12, 15, 1991},
        {1, 15, 1993, -25, 12, 15, 1990},
        {12, 15, 1993, 1, 1, 15, 1994},
        {12, 15, 1993, -12, 12, 15, 1992},
        {12, 15, 1993, 12, 12, 15, 1994},
        {12, 15, 1993, 13, 1, 15, 1995},
        {8, 17, 1971, 13, 9, 17, 1972},
        {9, 17, 1972, 251, 8, 17, 1993},
        {3, 17, 1993, -13, 2, 17, 1992},
        {8, 17, 1993, 42, 2, 17, 1997},
        {2, 17, 1997, -48, 2, 17, 1993},
        {6, 15, 1993, 0, 6, 15, 1993},
        {12, 15, -1, 1, 1, 15, 0},  // year 0 is not skipped
        {1, 15, 1, -1, 12, 15, 0},
        {6, 15, 1993, 32767, 1, 15, 4724},
        {6, 15, 1993, -32768, 10, 15, -738},
        {6, 15, 1993, 65536 + 1, 7, 15, 1993},  // the count is 16 bits wide
        // A month outside 1 to 12 comes back into range with its year carried.
        {13, 15, 1993, 0, 1, 15, 1994},
        {0, 15, 1994, 0, 12, 15, 1993},
        {255, 15, 1993, 1, 4, 15, 2014},
    };
    for (const MonthsRow& r : rows) {
        SCOPED_TRACE(mdy(r.month, r.day, r.year) + " by " + std::to_string(r.n));
        Date d(r.month, r.day, r.year);
        EXPECT_EQ(&d.AddMonths(r.n), &d);
        expectFields(d, r.wantMonth, r.wantDay, r.wantYear);
        const Date fresh(r.wantMonth, r.wantDay, r.wantYear);
        EXPECT_EQ(d.julDate(), fresh.julDate());
        EXPECT_EQ(d.NDOW(), fresh.NDOW());
    }
}

// The day is kept past a shorter month's end until a step through the count brings it back.
TEST(Queries, AddMonthsKeepsTheDay) {
    Date d(1, 31, 1993);
    d.AddMonths(1);
    expectFields(d, 2, 31, 1993);
    EXPECT_EQ(d.julDate(), 2449049);  // March 3
    EXPECT_EQ(d.NDOW(), 4);
    d.AddMonths(1);
    expectFields(d, 3, 31, 1993);

    Date w(1, 31, 1993);
    w.AddMonths(1);
    EXPECT_EQ(&w.AddWeeks(4), &w);
    expectFields(w, 3, 31, 1993);  // four weeks after March 3
}

TEST(Queries, AddWeeksMovesByTheCount) {
    const MonthsRow rows[] = {
        {2, 16, 1993, 1, 2, 23, 1993},        {2, 16, 1993, -1, 2, 9, 1993},
        {9, 30, 1582, 1, 10, 17, 1582},       {12, 28, -1, 1, 1, 4, 1},
        {2, 16, 1993, 0, 2, 16, 1993},        {2, 31, 1993, 0, 3, 3, 1993},
        {1, 1, 2000, 65536 + 2, 1, 15, 2000},  // 16-bit count of weeks
        {1, 1, 2000, 32767, 12, 29, 2627},    {1, 1, 2000, -32768, 12, 20, 1371},
    };
    for (const MonthsRow& r : rows) {
        SCOPED_TRACE(mdy(r.month, r.day, r.year) + " by " + std::to_string(r.n));
        Date d(r.month, r.day, r.year);
        const long before = d.julDate();
        EXPECT_EQ(&d.AddWeeks(r.n), &d);
        expectFields(d, r.wantMonth, r.wantDay, r.wantYear);
        EXPECT_EQ(d.julDate() - before, 7L * static_cast<std::int16_t>(r.n));
    }
}

TEST(Queries, AddYearsKeepsMonthAndDay) {
    const MonthsRow rows[] = {
        {2, 29, 1992, 1, 2, 29, 1993},
        {2, 29, 1992, 4, 2, 29, 1996},
        {6, 15, -1, 1, 6, 15, 0},
        {6, 15, 0, 1, 6, 15, 1},
        {6, 15, 1993, -3000, 6, 15, -1007},
        {6, 15, 32767, 1, 6, 15, -32768},  // 16-bit year arithmetic wraps
        {6, 15, 1993, 65536 + 7, 6, 15, 2000},
    };
    for (const MonthsRow& r : rows) {
        SCOPED_TRACE(mdy(r.month, r.day, r.year) + " by " + std::to_string(r.n));
        Date d(r.month, r.day, r.year);
        EXPECT_EQ(&d.AddYears(r.n), &d);
        expectFields(d, r.wantMonth, r.wantDay, r.wantYear);
        EXPECT_EQ(d.julDate(), Date(r.wantMonth, r.wantDay, r.wantYear).julDate());
    }
    Date leap(2, 29, 1992);
    leap.AddYears(1);
    EXPECT_EQ(leap.julDate(), 2449047);  // March 1, 1993
    EXPECT_EQ(leap.NDOW(), 2);
}

struct Era {
    int firstYear, lastYear;
};

// Every real day of three eras against the walk: the queries, the first and last days, and
// AddMonths by every n from -30 to 30.
TEST(Queries, AgreeWithTheWalk) {
    const MonthStarts& walk = MonthStarts::get();
    const Era eras[] = {{-60, 60}, {1500, 1700}, {1900, 2100}};
    Findings bad;
    long days = 0;
    for (const Era& era : eras) {
        CivilDay cd{era.firstYear, 1, 1};
        long count = walk.first(era.firstYear, 1);
        int wom = 1;
        for (; cd.year <= era.lastYear; cd = walkNext(cd), ++count) {
            ++days;
            const int wday = walkWeekday(count);
            if (cd.day == 1)
                wom = 1;
            else if (wday == 1)
                ++wom;  // each Sunday after the 1st opens a week
            const auto at = [&] { return mdy(cd.month, cd.day, cd.year); };
            Date d(cd.month, cd.day, cd.year);

            const long yearStart = walk.first(cd.year, 1);
            const long monthStart = walk.first(cd.year, cd.month);
            const long monthEnd = walk.last(cd.year, cd.month);
            const int monthLength = walkMonthLength(cd.month, cd.year);
            bad.check(d.julDate() == count && d.NDOW() == wday, "count", at);
            bad.check(d.DOY() == count - yearStart + 1, "DOY", at);
            bad.check(d.WOY() == (count - yearStart + 1) / 7 + 1, "WOY", at);
            bad.check(d.FirstDOM() == walkWeekday(monthStart), "FirstDOM", at);
            bad.check(d.WOM() == wom, "WOM", at);

            const auto is = [](const Date& got, int m, int dd, int y, long j) {
                return got.NMonth() == m && got.Day() == dd && got.NYear4() == y &&
                       got.julDate() == j && got.NDOW() == walkWeekday(j);
            };
            bad.check(is(d.BOM(), cd.month, 1, cd.year, monthStart), "BOM", at);
            bad.check(is(d.EOM(), cd.month, monthLength, cd.year, monthEnd), "EOM", at);
            bad.check(is(d.BOY(), 1, 1, cd.year, yearStart), "BOY", at);
            bad.check(is(d.EOY(), 12, 31, cd.year, walk.last(cd.year, 12)), "EOY", at);
            const dosdate_t rec = d.eom();
            bad.check(rec.day == monthLength && rec.month == cd.month &&
                          rec.year == static_cast<std::uint16_t>(cd.year) && rec.dayofweek == 0,
                      "eom", at);

            // Months step one at a time with plain year arithmetic (year 0 included); the
            // day stays and is counted on from the new month's first.
            for (int dir : {1, -1}) {
                int m = cd.month;
                int y = cd.year;
                for (int k = 1; k <= 30; ++k) {
                    m += dir;
                    if (m == 13) {
                        m = 1;
                        ++y;
                    } else if (m == 0) {
                        m = 12;
                        --y;
                    }
                    Date moved = d;
                    moved.AddMonths(dir * k);
                    const long j = walk.countOn(y, m, cd.day);
                    bad.check(is(moved, m, cd.day, y, j), "AddMonths", [&] {
                        return at() + " by " + std::to_string(dir * k) + " gives " +
                               mdy(moved.NMonth(), moved.Day(), moved.NYear4());
                    });
                }
            }
        }
    }
    EXPECT_EQ(bad.total(), 0u) << bad.report();
    EXPECT_EQ(days, (120 * 365 + 30) + (201 * 365 + 50 - 10) + (201 * 365 + 49));
}

}  // namespace
