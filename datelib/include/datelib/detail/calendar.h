// Internal helpers of datelib: the intended wrap-around and the two calendar conversions. They
// are in a header so that the hot members of Date inline into the caller; they are not part of
// the library's interface and may change in any release.
#ifndef DATELIB_DETAIL_CALENDAR_H
#define DATELIB_DETAIL_CALENDAR_H

#include <cstdint>

namespace datelib::detail {

// The class counts in 16-bit ints and 32-bit longs; these narrow on purpose, modulo the width
// (well defined since C++20), so a wider argument behaves as its low bits would.
constexpr std::int16_t wrap16(long long v) noexcept { return static_cast<std::int16_t>(v); }
constexpr std::int32_t wrap32(long long v) noexcept { return static_cast<std::int32_t>(v); }
constexpr std::uint8_t low8(long long v) noexcept { return static_cast<std::uint8_t>(v); }

// First day of the Gregorian calendar, October 15, 1582, and the last day of 1 B.C.E.
inline constexpr std::uint32_t kReformDay = 2299160;
inline constexpr std::int32_t kLastDayBCE = 1721422;

// Leap years: every fourth year before 1582 (the remainder takes the year's sign, so 0 and -4
// are leap years and -1 is not), the Gregorian rule from 1582 on.
constexpr bool is_leap_year(int year) noexcept {
    if (year < 1582) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

struct Fields {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
};

// The day count of a Gregorian date from October 15, 1582 on, in the computational calendar
// whose years begin on March 1: y the year that March begins (1583 or later), m its month 3 to
// 14 (13 and 14 are January and February of y + 1), day as stored. trunc(365.25 y) is
// 1461 y / 4, and trunc(30.6001 (m + 1)) is (979 m + 985) / 32: Neri and Schneider's month term
// plus 122.
constexpr std::uint32_t march_year_to_count(std::uint32_t y, std::uint32_t m,
                                            std::uint32_t day) noexcept {
    const std::uint32_t a = y / 100;
    return 1461 * y / 4 - a + a / 4 + ((979 * m + 985) >> 5) + day + 1720996;
}

// Month, day and year to the day count. Exact integer form of
//   trunc(365.25 y) + trunc(30.6001 (m + 1)) + day + g + 1720994
// with January and February counted as months 13 and 14 of the year before.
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
    const std::int32_t j = 365 * y + y / 4 + static_cast<std::int32_t>(months) + day + g + 1720994;
    return static_cast<std::uint32_t>(j);  // a year below -4712 counts to below 0 and wraps
}

// Weekday of a count, 1 = Sunday; count 0 is a Tuesday.
constexpr std::uint8_t count_to_wday(std::uint32_t julian) noexcept {
    const std::uint32_t x = julian + 2u;
    if (julian < (std::uint32_t{1} << 30)) {
        // 7 * 0x24924925 is 2^32 + 3, so the quotient is exact for every x below 2^32 / 3.
        const auto q = static_cast<std::uint32_t>((std::uint64_t{x} * 0x24924925u) >> 32);
        return static_cast<std::uint8_t>(x - 7 * q + 1);
    }
    return static_cast<std::uint8_t>(x % 7u + 1u);
}

// Day count to month, day and year for any 32-bit count: the exact integer form of the
// astronomical algorithm, with its real divisions by 36524.25, 365.25 and 30.6001 made rational.
constexpr Fields count_to_mdy_wide(std::uint32_t julian) noexcept {
    const std::int32_t j1 = static_cast<std::int32_t>(julian + 1u);
    std::int32_t j2 = j1;
    if (j1 >= 2299161) {
        // trunc((j1 - 1867216.25) / 36524.25), numerator positive here
        const std::int64_t alpha = (4 * static_cast<std::int64_t>(j1) - 7468865) / 146097;
        // In 64 bits: j1 + 1 alone overflows an int at j1 = 2^31 - 1.
        j2 = wrap32(static_cast<std::int64_t>(j1) + 1 + alpha - alpha / 4);
    }
    // Days up to December 31, 1 B.C.E. shift by a year so that they come out with negative years.
    const std::int32_t b = wrap32(static_cast<std::int64_t>(j2) + (j2 > 1721423 ? 1524 : 1158));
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

// Counts below this take the fast path of count_to_mdy: every real day, and far beyond.
inline constexpr std::uint32_t kFastCountLimit = std::uint32_t{1} << 30;

// Day count to month, day and year. Below kFastCountLimit the same results come from unsigned
// 32-bit steps (Neri and Schneider's Euclidean affine forms): a day of a computational calendar
// whose years begin on March 1, so that February, with the leap day, ends the year. Gregorian
// days count from March 1 of year 0 and take the 400-year cycle apart first; Julian days count
// from March 1 of astronomical year -4716 (1179 cycles of 1461 days before year 0), with the
// days up to December 31, 1 B.C.E. moved a year on, as the general form moves them.
constexpr Fields count_to_mdy(std::uint32_t julian) noexcept {
    if (julian >= kFastCountLimit) return count_to_mdy_wide(julian);
    std::uint32_t n2;   // 4 * (day of the 4-year cycle) + 3
    std::int32_t base;  // the year that cycle 0 starts
    if (julian >= kReformDay) {
        const std::uint32_t n1 = 4 * (julian - 1721119u) + 3;  // below 2^32 for julian < 2^30
        const std::uint32_t century = n1 / 146097;
        n2 = (n1 % 146097) | 3;
        base = static_cast<std::int32_t>(100 * century);
    } else {
        n2 = 4 * (julian + (julian <= static_cast<std::uint32_t>(kLastDayBCE) ? 1036u : 1402u)) + 3;
        base = -4716;
    }
    // 2939745 / 2^32 is 1 / 1461 closely enough that the high half is the year of the cycle and
    // the low half keeps the day of that year.
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_cycle = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    const std::uint32_t n3 = 2141 * day_of_year + 197913;
    const std::uint32_t month = n3 >> 16;                // [3, 14]
    const std::uint32_t day = (n3 & 0xFFFF) / 2141 + 1;  // [1, 31]
    const std::uint32_t next_year = day_of_year >= 306;  // January and February
    Fields f{};
    f.year = wrap16(base + static_cast<std::int32_t>(year_of_cycle + next_year));
    f.month = low8(next_year ? month - 12 : month);
    f.day = low8(day);
    return f;
}

}  // namespace datelib::detail

#endif  // DATELIB_DETAIL_CALENDAR_H
