// Internal helpers of datelib: the intended wrap-around and the two calendar conversions. They
// are in a header so that the hot members of Date inline into the caller; they are not part of
// the library's interface and may change in any release.
#ifndef DATELIB_DETAIL_CALENDAR_H
#define DATELIB_DETAIL_CALENDAR_H

#include <cstdint>

#include <datelib/config.h>
#include <datelib/detail/civil.h>

namespace datelib::detail {

// The class counts in 16-bit ints and 32-bit longs; these narrow on purpose, modulo the width
// (well defined since C++20), so a wider argument behaves as its low bits would.
constexpr std::int16_t wrap16(long long v) noexcept { return static_cast<std::int16_t>(v); }
constexpr std::int32_t wrap32(long long v) noexcept { return static_cast<std::int32_t>(v); }
constexpr std::uint8_t low8(long long v) noexcept { return static_cast<std::uint8_t>(v); }

// First day of the Gregorian calendar, October 15, 1582, and the last day of 1 B.C.E.
inline constexpr std::uint32_t kReformDay = 2299160;
inline constexpr std::uint32_t kLastDayBCE = 1721422;
// Counts below this take the fast paths of count_to_mdy and count_to_wday: every real day (the
// last is 13689324, December 31, 32767) and far beyond.
inline constexpr std::uint32_t kFastCountLimit = civil::reverse::kReverseLimit;
static_assert(kLastDateCount < kFastCountLimit, "every day of the range takes the fast paths");

// Leap years: every fourth year before 1582 (the remainder takes the year's sign, so 0 and -4
// are leap years and -1 is not), the Gregorian rule from 1582 on.
DATELIB_DETAIL_INLINE constexpr bool is_leap_year(int year) noexcept {
    return year < 1582 ? civil::julian_leap(year) : civil::gregorian_leap(year);
}

// Length of month 1 to 12 of a year by the class's rule; only February asks for the leap rule.
// Inline everywhere: the readers check a day against it with the fields in registers.
DATELIB_DETAIL_INLINE constexpr unsigned days_in_month(unsigned month, int year) noexcept {
    return civil::month_length(month == 2 && is_leap_year(year), month);
}

// October 5 to 14, 1582: the reform went from Thursday, October 4 to Friday, October 15.
constexpr bool is_dropped_day(unsigned month, unsigned day, int year) noexcept {
    return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

struct Fields {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
};

// ---- Month, day and year to the day count.
//
// The definition: trunc(365.25 y) + trunc(30.6001 (m + 1)) + day + g + 1720994, with January and
// February counted as months 13 and 14 of the year before and g the Gregorian correction
// 2 - a + a / 4 (a = y / 100) from October 15, 1582 on.
inline constexpr std::int32_t kDefinitionOffset = 1720994;

// The count of a Gregorian date from October 15, 1582 on: the kernel's Gregorian sum, y the year
// of the computational calendar that March begins (1583 or later), m its month 3 to 14 (13 and
// 14 are January and February of y + 1), day as stored. The definition's trunc(365.25 y) is
// 1461 y / 4 and trunc(30.6001 (m + 1)) the kernel's month term plus 122, for m in [3, 14].
constexpr std::uint32_t march_year_to_count(std::uint32_t y, std::uint32_t m,
                                            std::uint32_t day) noexcept {
    // Counted from the year 0, a whole number of 400-year cycles before y.
    constexpr auto kMarch0Count = static_cast<std::uint32_t>(civil::kGregorianMarch0 - 1);
    return civil::march_days<std::uint32_t>(true, y, m, day) + kMarch0Count;
}

// Month, day and year to the day count: the exact integer form of the definition.
constexpr std::uint32_t mdy_to_count(int month, int day, int year) noexcept {
    std::int32_t y = year;   // [-32768, 32767]
    if (y < 0) ++y;          // no year 0: -1 is astronomical year 0
    std::int32_t m = month;  // [0, 255]
    if (m <= 2) {
        --y;
        m += 12;
    }
    // From y = 1583 on every date, whatever its month and day, is past the reform.
    if (y >= 1583 && m <= 14)
        return march_year_to_count(static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(m),
                                   static_cast<std::uint32_t>(day));
    // 30.6001 k is never within 1e-4 of an integer for k <= 256, so its exact truncation is
    // 306001 k / 10000 (k in [4, 256]).
    const std::uint32_t months = (306001u * static_cast<std::uint32_t>(m + 1)) / 10000u;
    std::int32_t g = 0;
    // y * 10000 + ... stays below 2^31 for every 16-bit year, and holds only for y >= 1580.
    if (y * 10000 + m * 100 + day >= 15821015) {
        const std::uint32_t a = static_cast<std::uint32_t>(y) / 100;
        g = 2 - static_cast<std::int32_t>(a - a / 4);
    }
    // 365.25 y truncates toward zero like y / 4 does.
    const std::int32_t count =
        365 * y + y / 4 + static_cast<std::int32_t>(months) + day + g + kDefinitionOffset;
    return static_cast<std::uint32_t>(count);  // a year below -4712 counts to below 0 and wraps
}

// ---- The weekday.

// Weekday of a count, 1 = Sunday; count 0 is a Tuesday. The quotient by 7 is one multiply:
// 7 * 0x24924925 is 2^32 + 3, so it is exact for every x below 2^32 / 3. The compiler's own
// x % 7u needs a fix-up for the full 32 bits and costs the conversion benchmark about a tenth.
constexpr std::uint8_t count_to_wday(std::uint32_t count) noexcept {
    const std::uint32_t x = count + 2u;  // wraps: the definition adds modulo 2^32
    if (count < kFastCountLimit) {
        const auto q = static_cast<std::uint32_t>((std::uint64_t{x} * 0x24924925u) >> 32);
        return static_cast<std::uint8_t>(x - 7 * q + 1);
    }
    return static_cast<std::uint8_t>(x % 7u + 1u);
}

// ---- The day count to month, day and year.

// For any 32-bit count: the exact integer form of the definition, the astronomical algorithm,
// with its real divisions by 36524.25, 365.25 and 30.6001 made rational. j1 is the astronomical
// Julian day number.
constexpr Fields count_to_mdy_wide(std::uint32_t count) noexcept {
    const std::int32_t j1 = static_cast<std::int32_t>(count + 1u);
    std::int32_t j2 = j1;
    if (j1 >= static_cast<std::int32_t>(kReformDay + 1)) {
        // trunc((j1 - 1867216.25) / 36524.25), numerator positive here
        const std::int64_t alpha = (4 * static_cast<std::int64_t>(j1) - 7468865) / 146097;
        // In 64 bits: j1 + 1 alone overflows an int at j1 = 2^31 - 1.
        j2 = wrap32(static_cast<std::int64_t>(j1) + 1 + alpha - alpha / 4);
    }
    // Days up to December 31, 1 B.C.E. shift by a year so that they come out with negative years:
    // 1158 is 366 days fewer than 1524.
    const bool bce = j2 <= static_cast<std::int32_t>(kLastDayBCE + 1);
    const std::int32_t b = wrap32(static_cast<std::int64_t>(j2) + (bce ? 1158 : 1524));
    // trunc((b - 122.1) / 365.25): never within 2/7305 of an integer, so exact as a ratio.
    const std::int64_t c = (20 * static_cast<std::int64_t>(b) - 2442) / 7305;
    const std::int64_t d = 365 * c + c / 4;  // trunc(365.25 c)
    const std::int64_t x = b - d;
    const std::int64_t e = (10000 * x) / 306001;  // trunc(x / 30.6001)
    Fields f{};
    f.day = low8(x - (306001 * e) / 10000);
    f.month = low8(e < 14 ? e - 1 : e - 13);
    f.year = wrap16(f.month > 2 ? c - 4716 : c - 4715);
    return f;
}

// Day count to month, day and year: for counts below kFastCountLimit the kernel's reverse count
// (the Gregorian days of the count, or the Julian ones before the reform, those up to December
// 31, 1 B.C.E. read a leap year earlier so that they come out with the class's own negative
// years), and the definition's exact integer form beyond.
constexpr Fields count_to_mdy(std::uint32_t count) noexcept {
    namespace reverse = civil::reverse;
    std::uint64_t jul;  // days back from the shift day, in a calendar of 4-year leap cycles
    if (count - kReformDay < kFastCountLimit - kReformDay) [[likely]]
        jul = reverse::gregorian_days_back(count);
    else if (count < kReformDay)
        jul = reverse::julian_days_back(count) + (count <= kLastDayBCE ? 366 : 0);
    else
        return count_to_mdy_wide(count);
    const civil::Ymd d = reverse::from_days_back(jul);
    Fields f{};
    f.year = wrap16(d.year);  // wraps past 32767, as the definition's 16-bit year does
    f.month = low8(d.month);
    f.day = low8(d.day);
    return f;
}

}  // namespace datelib::detail

#endif  // DATELIB_DETAIL_CALENDAR_H
