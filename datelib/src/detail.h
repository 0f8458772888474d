// Internal helpers of datelib: the intended wrap-around and the two calendar conversions.
#ifndef DATELIB_SRC_DETAIL_H
#define DATELIB_SRC_DETAIL_H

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

struct Fields {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
};

// Month, day and year to the day count. Exact integer form of
//   trunc(365.25 y) + trunc(30.6001 (m + 1)) + day + g + 1720994
// with January and February counted as months 13 and 14 of the year before.
constexpr std::uint32_t mdy_to_count(int month, int day, int year) noexcept {
    std::int32_t y = year;  // [-32768, 32767]
    if (y < 0) ++y;         // no year 0: -1 is astronomical year 0
    std::int32_t m = month;  // [0, 255]
    if (m <= 2) {
        --y;
        m += 12;
    }
    std::int32_t g = 0;
    // y * 10000 + ... stays below 2^31 for every 16-bit year.
    if (y * 10000 + m * 100 + day >= 15821015) {
        const std::int32_t a = y / 100;
        g = 2 - a + a / 4;
    }
    // 365.25 y truncates toward zero like y / 4 does; 30.6001 k is never within 1e-4 of an
    // integer for k <= 256, so its exact truncation is 306001 k / 10000.
    const std::int32_t j = 365 * y + y / 4 + (306001 * (m + 1)) / 10000 + day + g + 1720994;
    return static_cast<std::uint32_t>(j);  // a year below -4712 counts to below 0 and wraps
}

// Weekday of a count, 1 = Sunday; count 0 is a Tuesday.
constexpr std::uint8_t count_to_wday(std::uint32_t julian) noexcept {
    return static_cast<std::uint8_t>((julian + 2u) % 7u + 1u);
}

// Day count to month, day and year: the exact integer form of the astronomical algorithm (with
// its real divisions by 36524.25, 365.25 and 30.6001 made rational), for every 32-bit count.
constexpr Fields count_to_mdy(std::uint32_t julian) noexcept {
    const std::int32_t j1 = static_cast<std::int32_t>(julian + 1u);
    std::int32_t j2 = j1;
    if (j1 >= 2299161) {
        // trunc((j1 - 1867216.25) / 36524.25), numerator positive here
        const std::int64_t alpha = (4 * static_cast<std::int64_t>(j1) - 7468865) / 146097;
        j2 = wrap32(static_cast<std::int64_t>(j1) + 1 + alpha - alpha / 4);  // j1 + 1 overflows at 2^31 - 1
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

}  // namespace datelib::detail

#endif  // DATELIB_SRC_DETAIL_H
