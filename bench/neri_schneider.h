// The limit baseline: proleptic Gregorian conversions between (year, month, day) and days since
// January 1, 1970, written from C. Neri and L. Schneider, "Euclidean affine functions and their
// application to calendar algorithms" (Software: Practice and Experience, 2023). Every step is
// unsigned 32-bit; the years are shifted by whole 400-year cycles so that no step sees a negative
// value. No weekday, no Julian calendar, no year-0 rule: the least work a conversion can do.
#ifndef DATELIB_BENCH_NERI_SCHNEIDER_H
#define DATELIB_BENCH_NERI_SCHNEIDER_H

#include <cstdint>

namespace bench::ns {

// 82 cycles of 400 years put every 16-bit year and every day from -32768 on at a positive value.
inline constexpr std::uint32_t kCycles = 82;
inline constexpr std::uint32_t kYearShift = 400 * kCycles;
// Days from March 1 of year 0 (shifted) to January 1, 1970.
inline constexpr std::uint32_t kDayShift = 719468 + 146097 * kCycles;

struct Ymd {
    std::int32_t year;
    std::uint32_t month;
    std::uint32_t day;
};

constexpr std::int32_t days_from_civil(std::int32_t y, std::uint32_t m, std::uint32_t d) noexcept {
    const std::uint32_t j = m <= 2;  // January and February end the computational year
    const std::uint32_t year = static_cast<std::uint32_t>(y) + kYearShift - j;
    const std::uint32_t month = j ? m + 12 : m;
    const std::uint32_t century = year / 100;
    const std::uint32_t year_days = 1461 * year / 4 - century + century / 4;
    const std::uint32_t month_days = (979 * month - 2919) / 32;
    return static_cast<std::int32_t>(year_days + month_days + d - 1 - kDayShift);
}

constexpr Ymd civil_from_days(std::int32_t days) noexcept {
    const std::uint32_t n = static_cast<std::uint32_t>(days) + kDayShift;
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t n2 = (n1 % 146097) | 3;  // 4 * (day of the century) + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const std::uint32_t year_of_century = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t day_of_year = static_cast<std::uint32_t>(p2) / 2939745 / 4;
    const std::uint32_t n3 = 2141 * day_of_year + 197913;
    const std::uint32_t month = n3 >> 16;
    const std::uint32_t day = (n3 & 0xFFFF) / 2141;
    const std::uint32_t j = day_of_year >= 306;  // January and February of the next year
    return Ymd{static_cast<std::int32_t>(100 * century + year_of_century - kYearShift + j),
               j ? month - 12 : month, day + 1};
}

// 0 = Sunday; January 1, 1970 was a Thursday. kDayShift is 1 modulo 7, so this is days + 4
// modulo 7, taken on the shifted (never negative) count.
constexpr std::uint32_t weekday_from_days(std::int32_t days) noexcept {
    return (static_cast<std::uint32_t>(days) + kDayShift + 3) % 7;
}

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(2000, 3, 1) == 11017);
static_assert(civil_from_days(11017).year == 2000 && civil_from_days(11017).month == 3);
static_assert(civil_from_days(-1).year == 1969 && civil_from_days(-1).day == 31);
static_assert(weekday_from_days(0) == 4 && weekday_from_days(-4) == 0);

}  // namespace bench::ns

#endif  // DATELIB_BENCH_NERI_SCHNEIDER_H
