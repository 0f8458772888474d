// A plain day-by-day walk of the calendar, kept apart from the library as the tests' oracle.
//
// It knows only the calendar's rules: month lengths, the leap years (every fourth year before
// 1582, B.C.E. years included as stored, so -4 is leap and -1 is not; Gregorian from 1582), the
// ten days dropped after October 4, 1582, and the step from 1 B.C.E. straight to the year 1. It
// never divides a day count; every day it names is reached by stepping from January 1, 4713
// B.C.E., which is day 0.
#ifndef DATELIB_TESTS_CALENDAR_WALK_H
#define DATELIB_TESTS_CALENDAR_WALK_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datelib::testing {

struct CivilDay {
    int year;   // negative B.C.E., never 0
    int month;  // 1-12
    int day;    // 1-31

    friend bool operator==(const CivilDay&, const CivilDay&) = default;
};

inline constexpr CivilDay kWalkFirstDay{-4713, 1, 1};  // day 0
inline constexpr CivilDay kWalkLastDay{32767, 12, 31};
inline constexpr long kWalkLastCount = 13689324;
inline constexpr int kWalkFirstWeekday = 3;  // day 0 is a Tuesday (1 = Sunday)

constexpr bool walkIsLeap(int year) {
    if (year < 1582) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of `month` in `year`; 0 for a month outside 1 to 12, which has none.
constexpr int walkMonthLength(int month, int year) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return lengths[month - 1] + (month == 2 && walkIsLeap(year) ? 1 : 0);
}

// A month of the year and a day of that month, by number: October 1582 has 31 of them, the ten
// the reform dropped included.
constexpr bool walkHasDay(int month, int day, int year) {
    return day >= 1 && day <= walkMonthLength(month, year);
}

constexpr CivilDay walkNext(CivilDay d) {
    if (d.year == 1582 && d.month == 10 && d.day == 4) return {1582, 10, 15};
    if (d.day < walkMonthLength(d.month, d.year)) return {d.year, d.month, d.day + 1};
    if (d.month < 12) return {d.year, d.month + 1, 1};
    return {d.year == -1 ? 1 : d.year + 1, 1, 1};
}

constexpr int walkNextWeekday(int wday) { return wday % 7 + 1; }

// The weekday of a count, by the seven-day cycle from day 0.
constexpr int walkWeekday(long count) {
    return static_cast<int>((count + kWalkFirstWeekday - 1) % 7) + 1;
}

// The count of the first day of every month from January, 4713 B.C.E. to December, 32767, found
// by one walk over the whole range. Built once, on first use (about 450,000 entries).
class MonthStarts {
  public:
    static const MonthStarts& get() {
        static const MonthStarts table;
        return table;
    }

    // Count of the first of `month` in `year` (year 0 is not a year of the walk).
    long first(int year, int month) const { return starts_[index(year, month)]; }

    // Count of the day that month, day and year name, counted on day by day through the walk
    // from the first of the month: 2/31/1993 is March 3. A day number of October 1582 below the
    // 15th is a Julian day, so 10/10/1582 lands nine walk days after the 1st, on the 20th; from
    // the 15th on it is a Gregorian day, ten numbers past the walk's position. Year 0 is named
    // like -1, as the count has no year 0.
    long countOn(int year, int month, int day) const {
        const bool gregorianOctober1582 = year == 1582 && month == 10 && day >= 15;
        return first(year == 0 ? -1 : year, month) + (day - 1) - (gregorianOctober1582 ? 10 : 0);
    }

    // Count of the last day of `month` in `year`: the day before the first of the next month.
    long last(int year, int month) const {
        if (month < 12) return first(year, month + 1) - 1;
        if (year == kWalkLastDay.year) return kWalkLastCount;
        return first(year == -1 ? 1 : year + 1, 1) - 1;
    }

  private:
    MonthStarts() : starts_(static_cast<std::size_t>(index(kWalkLastDay.year, 12)) + 1, -1) {
        CivilDay d = kWalkFirstDay;
        for (long count = 0; count <= kWalkLastCount; ++count) {
            if (d.day == 1) starts_[index(d.year, d.month)] = count;
            d = walkNext(d);
        }
    }

    // B.C.E. years and the years from 1 follow each other with no gap for the missing year 0.
    static std::size_t index(int year, int month) {
        const int ordinal = year < 0 ? year - kWalkFirstDay.year : year - kWalkFirstDay.year - 1;
        return static_cast<std::size_t>(ordinal) * 12 + static_cast<std::size_t>(month - 1);
    }

    std::vector<std::int32_t> starts_;
};

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_CALENDAR_WALK_H
