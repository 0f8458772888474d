// The calendar kernel: the proleptic Julian and Gregorian rules between Julian day numbers and
// month, day and year, for every 32-bit day number and every 32-bit year, each written once: one
// leap rule, one month length, one sum per direction whatever the width. Date's own calendar
// (detail/calendar.h), the historical calendars (<datelib/calendars.h>), the other calendar
// systems and the ISO text are built on it. Not part of the library's interface; it may change
// in any release.
#ifndef DATELIB_DETAIL_CIVIL_H
#define DATELIB_DETAIL_CIVIL_H

#include <cstdint>
#include <limits>

#include <datelib/config.h>

namespace datelib::detail::civil {

inline constexpr std::int64_t kMinJdn = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kMaxJdn = std::numeric_limits<std::int32_t>::max();

struct Ymd {
    std::int32_t year;  // astronomical: 0 is 1 B.C.E.
    std::uint32_t month;
    std::uint32_t day;
};

// Month, day and year packed so that dates compare as integers (month and day below 64).
constexpr std::int64_t key(std::int64_t year, std::uint32_t month, std::uint32_t day) noexcept {
    return year * 4096 + month * 64 + day;
}

// The leap rules, for a year of any integer type (astronomical, or counted from a multiple of
// 400 years before it, as unsigned years are): every fourth year, and in the Gregorian rule a
// century (a multiple of 4 and of 25) only when it is a multiple of 16 as well, hence of 400.
// In bit operations, so that no jump hangs on the year, and inline wherever they are used: a
// call costs more than they do and spills what the caller holds in registers.
template <class Year>
DATELIB_DETAIL_INLINE constexpr bool julian_leap(Year year) noexcept {
    return (year & 3) == 0;
}
template <class Year>
DATELIB_DETAIL_INLINE constexpr bool gregorian_leap(Year year) noexcept {
    return ((year & 3) == 0) & ((year % 25 != 0) | ((year & 15) == 0));
}
// The length of month 1 to 12: 30 or 31 alternately, with July and August both 31; February
// apart. Both outcomes computed and one chosen (a conditional move, no jump), for any month.
constexpr std::uint32_t month_length(bool leap, std::uint32_t month) noexcept {
    return month == 2 ? 28 + static_cast<std::uint32_t>(leap) : 30 + ((month ^ (month >> 3)) & 1);
}

// Both rules count in a computational calendar whose years begin on March 1, so that the leap
// day ends the year (Neri and Schneider's Euclidean affine forms). Day numbers are moved up by a
// whole number of cycles first, so that every step runs on unsigned 64-bit values well inside
// their range, for every 32-bit day number and every 32-bit year.

// Julian day numbers of March 1 of the year 0 in each rule.
inline constexpr std::int64_t kJulianMarch0 = 1721118;
inline constexpr std::int64_t kGregorianMarch0 = 1721120;
// Cycles added before the unsigned steps: 2^21 Julian 4-year cycles (3.06e9 days), 2^14
// Gregorian 400-year cycles (2.39e9 days), more than 2^31 + 1721120 either way.
inline constexpr std::uint64_t kJulianCycles = std::uint64_t{1} << 21;
inline constexpr std::uint64_t kGregorianCycles = std::uint64_t{1} << 14;
// The same for years: 2^30 4-year cycles and 2^23 400-year cycles, more than 2^31 + 1.
inline constexpr std::uint64_t kJulianYearCycles = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kGregorianYearCycles = std::uint64_t{1} << 23;

// The day of the computational year, 0 = March 1 (at most 365), to month and day; January and
// February come back as months 13 and 14.
struct MonthDay {
    std::uint32_t month;
    std::uint32_t day;
};
constexpr MonthDay split_day_of_year(std::uint32_t day_of_year) noexcept {
    const std::uint32_t n = 2141 * day_of_year + 197913;  // [197913, 981578]
    return MonthDay{n >> 16, (n & 0xFFFF) / 2141 + 1};
}

// The year of the computational calendar, the day of that year, to a civil date.
constexpr Ymd finish(std::int64_t march_year, std::uint32_t day_of_year) noexcept {
    const MonthDay md = split_day_of_year(day_of_year);
    const bool next_year = day_of_year >= 306;  // January and February
    return Ymd{static_cast<std::int32_t>(march_year + next_year),
               next_year ? md.month - 12 : md.month, md.day};
}

// From here on a day number may lie a few thousand days outside 32 bits (the ISO week's
// Thursday of a day at either end of the range); every step still stays in range.
// Day numbers in [kFastFirstJdn, kFastLastJdn] (years -4800 to about 2.9 million) take unsigned
// 32-bit steps, counted from March 1 of the year -4800 (12 Gregorian cycles, 1200 Julian ones
// before the year 0); the rest take the same steps in 64 bits, moved up by whole cycles.
inline constexpr std::int64_t kFastFirstJdn = kGregorianMarch0 - 12 * 146097;  // -32044
inline constexpr std::int64_t kFastLastJdn = (std::int64_t{1} << 30) - 1 + kFastFirstJdn;
inline constexpr std::int32_t kFastFirstYear = -4800;
inline constexpr std::int32_t kFastLastYear = (1 << 21) - 4801;

// The years of the 32-bit steps, -4799 to kFastLastYear, tested in one comparison.
constexpr bool in_fast_years(std::int32_t year) noexcept {
    const std::uint32_t u =
        static_cast<std::uint32_t>(year) - static_cast<std::uint32_t>(kFastFirstYear);
    return u - 1 < static_cast<std::uint32_t>(kFastLastYear - kFastFirstYear);
}
// The two rules as cycles of whole years: the day number of March 1 of the year 0, the years and
// days of a cycle, and the cycles the 64-bit steps move day numbers and years up by.
struct Cycle {
    std::int64_t march0;
    std::uint32_t years;
    std::uint32_t days;
    std::uint64_t day_cycles;
    std::uint64_t year_cycles;
    // March 1 of the year -4800, where the 32-bit steps count from.
    constexpr std::int64_t fast_march0() const noexcept {
        return march0 - (-kFastFirstYear / years) * std::int64_t{days};
    }
};
inline constexpr Cycle kJulianCycle{kJulianMarch0, 4, 1461, kJulianCycles, kJulianYearCycles};
inline constexpr Cycle kGregorianCycle{kGregorianMarch0, 400, 146097, kGregorianCycles,
                                       kGregorianYearCycles};
constexpr const Cycle& cycle_of(bool gregorian) noexcept {
    return gregorian ? kGregorianCycle : kJulianCycle;
}

// ---- Day number to date by the reverse count: for day numbers 1 to 2^28 (counts, day number
// less 1, below kReverseLimit), the days are counted backwards from a shift day, February 29 of
// a year divisible by 400 and later than every such count, after Ben Joffe's 2025 algorithm.
// Counted backwards from a February 29, each year of the calendar that runs from March to
// February begins with its leap day, which a common year just lacks, so one rule serves all four
// years of a cycle. Gregorian days are first mapped onto a Julian-style count (every fourth year a
// leap year) by adding back the leap day of every century year without one; the Julian days of
// the count need no such map.
// Every constant is proved by the exhaustive sweeps: Date's over all 2^32 counts, the calendars'
// over every 32-bit day number.
namespace reverse {

inline constexpr std::uint32_t kReverseLimit = std::uint32_t{1} << 28;

// The shift day: February 29, 734800, the first year divisible by 400 whose February 29 comes
// after every fast count; 734799 is the computational year (March 1 to February) it ends.
inline constexpr std::uint32_t kShiftYear = 734800;
inline constexpr std::uint32_t kLastYear = kShiftYear - 1;
// March 1 of astronomical year 0 in each calendar: Gregorian 1721119, Julian 1721117 (JDN - 1).
inline constexpr std::uint32_t kGregorianMarch1Year0 = 1721119;
inline constexpr std::uint32_t kJulianMarch1Year0 = 1721117;
// The counts of the shift day: whole 400-year (146097-day) and 4-year (1461-day) cycles from
// March 1 of year 0, less one day.
inline constexpr std::uint32_t kGregorianShift =
    kGregorianMarch1Year0 + 146097 * (kShiftYear / 400) - 1;  // 270101307
inline constexpr std::uint32_t kJulianShift =
    kJulianMarch1Year0 + 1461 * (kShiftYear / 4) - 1;  // 270106816
static_assert(kGregorianShift >= kReverseLimit, "every count lies before the shift day");
inline constexpr std::uint32_t kBceShift = kJulianShift + 366;  // the reach of the products below

// Centuries in the reverse count: floor(4 rev / 146097), as (rev * kCenturyScale) >> 51. The
// first reverse century holds the 400-year leap day and is 36525 days long, the other three
// 36524, so the quotient steps exactly between March 1 and February 28 of each century year. The
// scale is ceil(2^53 / 146097), whose excess never reaches a step for rev up to kGregorianShift.
inline constexpr std::uint32_t kCenturyShift = 51;
inline constexpr std::uint64_t kCenturyScale =
    ((std::uint64_t{4} << kCenturyShift) + 146096) / 146097;  // 61652184883

// Years in the Julian-style count: 4 jul / 1461 as (jul * kYearScale) >> 44, with the fraction
// of the year (in units of 2^-44 of it) left in the low 44 bits. The scale is ceil(2^46 / 1461):
// up to kBceShift the product stays below 2^64 and its excess below a fiftieth of a day.
inline constexpr std::uint32_t kYearShift = 44;
inline constexpr std::uint64_t kYearScale =
    ((std::uint64_t{4} << kYearShift) + 1460) / 1461;  // 48164780410
static_assert(kBceShift <= ~std::uint64_t{0} / kYearScale, "jul * kYearScale fits in 64 bits");

// Month and day in one number n: month << 16 plus 2142 per day of the month, 2142 being close to
// 2^16 / 30.6, the mean month of March to February. The fraction of the year becomes the day
// position without a day-of-year step: position = (fraction * kPositionScale) >> 44 grows by
// 2142 / 4 a quarter day of the Julian-style year, kPositionScale = round(1461 * 2142 / 4).
inline constexpr std::uint32_t kDayStep = 2142;
inline constexpr std::uint64_t kPositionScale = (1461 * kDayStep + 2) / 4;  // 782366
// The fraction counts in quarter days, and the years of a 4-year cycle begin 0, 1, 2 and 3
// quarters into a day (the leap year first, in reverse), so the year's place in the cycle,
// years & 3, takes those quarters back: 512 a quarter, near enough to 2142 / 4.
inline constexpr std::uint32_t kQuarterShift = 9;
// March 1 lands kMarch1Residue into month 3; every value from 831 to 1112 keeps each day of
// each month in its place through every year of a cycle with the steps above.
inline constexpr std::uint32_t kMarch1Residue = 972;
inline constexpr std::uint32_t kMonthDayBase =
    (3u << 16) + 365 * kDayStep + kMarch1Residue;  // 979410, at position 0 (February 29)
// Positions below this are January and February, which belong to the next calendar year: the
// highest January 1 has position 126389 and the lowest December 31 position 126913.
inline constexpr std::uint32_t kJanuaryFebruary = 126646;
// (x * kDayInverse) >> 32 is x / 2142 for every 16-bit x: ceil(2^32 / 2142).
inline constexpr std::uint64_t kDayInverse = ((std::uint64_t{1} << 32) + kDayStep - 1) / kDayStep;

// The days back from the shift day of a count (day number less 1) below kReverseLimit, in the
// calendar of 4-year leap cycles: a Gregorian count with a day for each century year without
// February 29 (every fourth has its own), a Julian count as it is.
constexpr std::uint64_t gregorian_days_back(std::uint32_t count) noexcept {
    const std::uint64_t rev = kGregorianShift - count;                       // [1, 270101307]
    const std::uint64_t centuries = (rev * kCenturyScale) >> kCenturyShift;  // [0, 7395]
    return rev + centuries - centuries / 4;
}
constexpr std::uint64_t julian_days_back(std::uint32_t count) noexcept {
    return kJulianShift - count;
}

// The place of the day `jul` days back from the shift day (at most kBceShift): the whole years
// back from kLastYear, the day's position in its year, and the month-and-day number that
// position 0 has in a year of that place in the 4-year cycle.
struct DaysBack {
    std::uint32_t years;
    std::uint32_t position;
    std::uint32_t base;
};
constexpr DaysBack split_days_back(std::uint64_t jul) noexcept {
    const std::uint64_t product = jul * kYearScale;
    const auto years = static_cast<std::uint32_t>(product >> kYearShift);  // back from kLastYear
    const std::uint64_t fraction = product & ((std::uint64_t{1} << kYearShift) - 1);
    const auto position = static_cast<std::uint32_t>((fraction * kPositionScale) >> kYearShift);
    return DaysBack{years, position, kMonthDayBase - ((years & 3) << kQuarterShift)};
}
// The day of the month of a month-and-day number.
constexpr std::uint32_t day_of(std::uint32_t n) noexcept {
    return static_cast<std::uint32_t>((std::uint64_t{n & 0xFFFF} * kDayInverse) >> 32) + 1;
}

// The date `jul` days back from the shift day (at most kBceShift), with its astronomical year:
// four multiplications, no division.
constexpr Ymd from_days_back(std::uint64_t jul) noexcept {
    const DaysBack at = split_days_back(jul);
    std::uint32_t n = at.base - at.position;
    std::uint32_t year = kLastYear - at.years;  // modulo 2^32, as negative years
    // January and February, a sixth of the days, end the computational year. A jump, not a
    // mask of the comparison: with the jump the month and day need not wait for the comparison,
    // and the masked form (five more steps on that chain) made Date(count) some 7% slower.
    if (at.position < kJanuaryFebruary) [[unlikely]] {
        n -= 12u << 16;
        ++year;
    }
    return Ymd{static_cast<std::int32_t>(year), n >> 16, day_of(n)};
}

// The same date in the computational calendar whose years begin on March 1, for arithmetic on
// months: its year (January and February count in the year before), months 3 to 14.
constexpr Ymd march_from_days_back(std::uint64_t jul) noexcept {
    const DaysBack at = split_days_back(jul);
    const std::uint32_t n = at.base - at.position;
    return Ymd{static_cast<std::int32_t>(kLastYear - at.years), n >> 16, day_of(n)};
}

}  // namespace reverse

// The count (day number less 1) of a day number in the reverse count's range, or kReverseLimit
// and above for one outside it.
constexpr std::uint64_t reverse_count(std::int64_t jdn) noexcept {
    return static_cast<std::uint64_t>(jdn - 1);
}

// ---- Day number to date: one algorithm for both widths, U the unsigned type of the steps.

// Days n from March 1 of the year `base` (a whole number of cycles before the date) to a date.
// Gregorian: Neri and Schneider's century step, then the year of the century as for Julian.
// 2939745 / 2^32 is 1 / 1461 closely enough (for n2 below 28828451) that the high half of the
// product is the year of a 4-year cycle and the low half keeps the day of that year.
template <class U>
constexpr Ymd gregorian_from_days(U n, std::int64_t base) noexcept {
    const U n1 = 4 * n + 3;
    const U century = n1 / 146097;
    const auto n2 = static_cast<std::uint32_t>(n1 % 146097) | 3;  // 4 (day of century) + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_century = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    return finish(static_cast<std::int64_t>(100 * century + year_of_century) + base, day_of_year);
}
template <class U>
constexpr Ymd julian_from_days(U n, std::int64_t base) noexcept {
    const U cycle = n / 1461;
    const auto n2 = static_cast<std::uint32_t>(4 * (n % 1461) + 3);
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_cycle = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    return finish(static_cast<std::int64_t>(4 * cycle + year_of_cycle) + base, day_of_year);
}
template <bool Gregorian, class U>
constexpr Ymd rule_from_days(U n, std::int64_t base) noexcept {
    if constexpr (Gregorian)
        return gregorian_from_days<U>(n, base);
    else
        return julian_from_days<U>(n, base);
}

template <bool Gregorian>
constexpr Ymd from_jdn(std::int64_t jdn) noexcept {
    constexpr Cycle c = cycle_of(Gregorian);
    // The reverse count for day numbers 1 to 2^28, the faster of the two algorithms.
    if (const std::uint64_t count = reverse_count(jdn); count < reverse::kReverseLimit) [[likely]] {
        const auto n = static_cast<std::uint32_t>(count);
        return reverse::from_days_back(Gregorian ? reverse::gregorian_days_back(n)
                                                 : reverse::julian_days_back(n));
    }
    if (jdn >= kFastFirstJdn && jdn <= kFastLastJdn)
        return rule_from_days<Gregorian>(static_cast<std::uint32_t>(jdn - c.fast_march0()),
                                         kFastFirstYear);  // [0, 2^30)
    // [2.4e8, 5.3e9]: 4 n + 3 stays below 2^35
    const auto shift = static_cast<std::int64_t>(c.day_cycles * c.days);
    return rule_from_days<Gregorian>(static_cast<std::uint64_t>(jdn - c.march0 + shift),
                                     -static_cast<std::int64_t>(c.day_cycles * c.years));
}
constexpr Ymd julian_from_jdn(std::int64_t jdn) noexcept { return from_jdn<false>(jdn); }
constexpr Ymd gregorian_from_jdn(std::int64_t jdn) noexcept { return from_jdn<true>(jdn); }

// ---- Date to day number: one sum for both widths and both rules.

// Days from March 1 to the first of `month` (3 to 14) of the computational year.
constexpr std::uint32_t days_before_month(std::uint32_t month) noexcept {
    return (979 * month - 2919) >> 5;
}

// Days from March 1 of a year that is a whole number of 400-year cycles back to month (3 to 14)
// and day of the computational year y years on: every fourth year's leap day, less the
// Gregorian rule's dropped century days. A day past the month's end counts on.
template <class U>
constexpr U year_days(bool gregorian, U y) noexcept {
    const U century = y / 100;
    const U dropped = gregorian ? century - century / 4 : 0;
    return 1461 * y / 4 - dropped;
}
template <class U>
constexpr U march_days(bool gregorian, U y, std::uint32_t month, std::uint32_t day) noexcept {
    return year_days<U>(gregorian, y) + days_before_month(month) + day - 1;
}

// The day number of month, day and year by one rule; month in [1, 12], day unchecked (a day past
// the month's end counts on). The result can fall outside 32 bits for far years. The 64-bit
// steps serve every 32-bit year; the 32-bit ones, the same sum, the years -4799 to about 2.1
// million.
template <bool Gregorian>
constexpr std::int64_t to_jdn_wide(std::int32_t year, std::uint32_t month,
                                   std::uint32_t day) noexcept {
    constexpr Cycle c = cycle_of(Gregorian);
    const bool early = month <= 2;  // January and February end the computational year before
    const auto y = static_cast<std::uint64_t>(std::int64_t{year} - early +
                                              static_cast<std::int64_t>(c.years * c.year_cycles));
    return static_cast<std::int64_t>(
               march_days<std::uint64_t>(Gregorian, y, early ? month + 12 : month, day)) -
           static_cast<std::int64_t>(c.year_cycles * c.days) + c.march0;
}
template <bool Gregorian>
constexpr std::int64_t to_jdn(std::int32_t year, std::uint32_t month, std::uint32_t day) noexcept {
    if (in_fast_years(year)) [[likely]] {
        const bool early = month <= 2;
        const std::uint32_t y = static_cast<std::uint32_t>(year - kFastFirstYear) - early;
        const std::uint32_t m = early ? month + 12 : month;
        return std::int64_t{march_days<std::uint32_t>(Gregorian, y, m, day)} +
               cycle_of(Gregorian).fast_march0();
    }
    return to_jdn_wide<Gregorian>(year, month, day);
}
constexpr std::int64_t julian_to_jdn(std::int32_t year, std::uint32_t month,
                                     std::uint32_t day) noexcept {
    return to_jdn<false>(year, month, day);
}
constexpr std::int64_t gregorian_to_jdn(std::int32_t year, std::uint32_t month,
                                        std::uint32_t day) noexcept {
    return to_jdn<true>(year, month, day);
}

// The same sum checked: the day number of a date by the Julian or the Gregorian rule together
// with whether the date exists in that rule, for the years of the 32-bit steps above (ok is
// false for any other year). The year's range, the month and the day are checked without
// branches, so that a caller's common case costs little more than the unchecked sum.
struct CheckedJdn {
    std::int32_t jdn;
    bool ok;
};
constexpr CheckedJdn checked_to_jdn(bool gregorian, std::int32_t year, std::uint32_t month,
                                    std::uint32_t day) noexcept {
    // Years from March 1 of -4800, a multiple of 400 years before the year 0, so that u has the
    // remainders of `year` by 4, 16, 25 and 400. Wraps for years outside the range.
    const std::uint32_t u =
        static_cast<std::uint32_t>(year) - static_cast<std::uint32_t>(kFastFirstYear);
    const bool in_years = in_fast_years(year);
    const bool early = month <= 2;
    const std::uint32_t m = early ? month + 12 : month;
    const auto base = static_cast<std::uint32_t>(cycle_of(gregorian).fast_march0());  // mod 2^32
    const std::uint32_t sum = march_days<std::uint32_t>(gregorian, u - early, m, day) + base;
    // The leap rule only for a day past the 28th.
    const bool ok = in_years & (month - 1 < 12) &
                    (day - 1 < 28 ||
                     day - 1 < month_length(gregorian ? gregorian_leap(u) : julian_leap(u), month));
    return CheckedJdn{static_cast<std::int32_t>(sum), ok};
}

// What a month number of 8 bits gives the sum, in one look-up: the days a common year has in
// the month (none for a number that is no month, so that one comparison checks the month and
// the day together; February's 29th is the leap rule's to answer), whether it ends the
// computational year before (January and February), and the days from March 1 to its first.
// Read as three loads, none of which costs the arithmetic units a step.
struct MonthTerms {
    std::uint8_t days;
    std::uint8_t early;
    std::uint16_t from_march;
};
struct MonthTable {
    MonthTerms of[256];
};
inline constexpr MonthTable kMonthTerms = [] {
    MonthTable table{};
    for (std::uint32_t month = 1; month <= 12; ++month) {
        const bool early = month <= 2;
        table.of[month] = MonthTerms{
            static_cast<std::uint8_t>(month_length(false, month)), static_cast<std::uint8_t>(early),
            static_cast<std::uint16_t>(days_before_month(early ? month + 12 : month))};
    }
    return table;
}();

// The day number of a date by a rule fixed at compile time, and whether the date is one of the
// days every year of the rule has (February 29 is not) in the years of the 32-bit steps: the
// unchecked sum, one look-up and one comparison of the year. A caller's fast road for the dates
// most asked for; it leaves February 29, far years and what is no date to a slower one.
template <bool Gregorian>
constexpr CheckedJdn common_to_jdn(std::int32_t year, std::uint8_t month,
                                   std::uint8_t day) noexcept {
    const std::uint32_t u =
        static_cast<std::uint32_t>(year) - static_cast<std::uint32_t>(kFastFirstYear);
    const MonthTerms& terms = kMonthTerms.of[month];
    const auto base = static_cast<std::uint32_t>(cycle_of(Gregorian).fast_march0());  // mod 2^32
    const std::uint32_t sum =
        year_days<std::uint32_t>(Gregorian, u - terms.early) + terms.from_march + day - 1 + base;
    return CheckedJdn{static_cast<std::int32_t>(sum), in_fast_years(year) && day - 1u < terms.days};
}

// Sweden's own path between 1700 and 1712: the leap day of 1700 was left out, so its days carry
// the Julian date of the day after; February 30, 1712 brought it back to the Julian calendar.
// As a rule over every day: Julian labels one day on before that February 30, Julian ones after.
inline constexpr std::int32_t kSwedishFebruary30 = 2346425;  // Julian February 29, 1712

constexpr Ymd swedish_from_jdn(std::int32_t jdn) noexcept {
    if (jdn < kSwedishFebruary30) return julian_from_jdn(jdn + 1);
    if (jdn == kSwedishFebruary30) return Ymd{1712, 2, 30};
    return julian_from_jdn(jdn);
}
constexpr std::int64_t swedish_to_jdn(std::int32_t year, std::uint32_t month,
                                      std::uint32_t day) noexcept {
    const std::int64_t k = key(year, month, day);
    if (k == key(1712, 2, 30)) return kSwedishFebruary30;
    return julian_to_jdn(year, month, day) - (k < key(1712, 3, 1));
}
constexpr std::uint32_t swedish_month_length(std::int32_t year, std::uint32_t month) noexcept {
    if (year == 1712 && month == 2) return 30;
    return month_length(julian_leap(year), month);
}

// Weekday of a day number, 0 = Sunday: day number 0 is a Monday.
constexpr std::uint32_t weekday0(std::int32_t jdn) noexcept {
    // Day numbers -1 to 2^30 - 2 (every day from 4714 B.C.E. on for some 2.9 million years): the
    // quotient by 7 in one multiplication, as 7 * 0x24924925 is 2^32 + 3, exact below 2^32 / 3.
    if (const std::uint32_t x = static_cast<std::uint32_t>(jdn) + 1u; x < (1u << 30)) [[likely]] {
        const auto q = static_cast<std::uint32_t>((std::uint64_t{x} * 0x24924925u) >> 32);
        return x - 7 * q;
    }
    // moved up by 7 * 2^29 (a multiple of 7 above 2^31) so that the remainder is of a positive
    return static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(std::int64_t{jdn} + (std::int64_t{7} << 29)) + 1) % 7);
}

// Division and remainder that round toward negative infinity, for years before 0.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) noexcept {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t b) noexcept {
    return a - floor_div(a, b) * b;
}

}  // namespace datelib::detail::civil

#endif  // DATELIB_DETAIL_CIVIL_H
