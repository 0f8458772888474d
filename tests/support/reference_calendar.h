// The two calendar conversions as first defined: the astronomical steps with their real-valued
// divisions, computed in double precision and truncated toward zero at every step. They are the
// definition the library's integer arithmetic is held to, bit for bit, over the whole domain;
// nothing here is tuned for speed, and nothing here should be "simplified" into integers.
//
// Sums are 32-bit signed: where one can leave that width (counts near 2^31), it is formed in 64
// bits and wrapped to 32, as the record's 32-bit arithmetic does. A real truncated to an integer
// keeps its exact value, in 64 bits: for the few counts whose year step wraps to near -2^31,
// trunc(365.25 c) lies just beyond the 32-bit range, where a 32-bit conversion has no defined
// result at all.
#ifndef DATELIB_TESTS_REFERENCE_CALENDAR_H
#define DATELIB_TESTS_REFERENCE_CALENDAR_H

#include <cstdint>

#include <datelib/detail/calendar.h>

namespace datelib::reference {

struct Fields {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
};

// Toward zero, as every real-to-integer conversion of the steps (-0.9 gives 0).
inline std::int64_t truncate(double v) noexcept { return static_cast<std::int64_t>(v); }
using detail::wrap32;

// Month, day and year (as the record stores them: 8, 8 and 16 bits) to the day count.
inline std::uint32_t mdy_to_julian(std::uint8_t month, std::uint8_t day,
                                   std::int16_t year) noexcept {
    std::int32_t y = year;
    if (y < 0) y = y + 1;
    std::int32_t m = month;
    if (m <= 2) {
        y = y - 1;
        m = m + 12;
    }
    std::int32_t g = 0;
    if (static_cast<std::int64_t>(y) * 10000 + m * 100 + day >= 15821015) {
        const std::int32_t a = y / 100;
        g = 2 - a + a / 4;
    }
    const std::int64_t j = truncate(365.25 * y) + truncate(30.6001 * (m + 1)) + day + g + 1720994;
    return static_cast<std::uint32_t>(j);
}

// The same for arguments of any width, each cut to its field as the class cuts it.
inline std::uint32_t mdy_to_julian_wrapped(int month, int day, int year) noexcept {
    return mdy_to_julian(detail::low8(month), detail::low8(day), detail::wrap16(year));
}

// The day count to month, day and year.
inline Fields julian_to_mdy(std::uint32_t julian) noexcept {
    const std::int32_t j1 = static_cast<std::int32_t>(julian + 1u);
    std::int32_t j2 = j1;
    if (j1 >= 2299161) {
        const std::int64_t alpha = truncate((j1 - 1867216.25) / 36524.25);
        j2 = wrap32(std::int64_t{j1} + 1 + alpha - alpha / 4);
    }
    const std::int32_t b = wrap32(static_cast<std::int64_t>(j2) + (j2 > 1721423 ? 1524 : 1158));
    const std::int64_t c = truncate((b - 122.1) / 365.25);
    const std::int64_t d = truncate(365.25 * static_cast<double>(c));
    const std::int64_t e = truncate(static_cast<double>(b - d) / 30.6001);
    Fields f{};
    f.day = static_cast<std::uint8_t>(b - d - truncate(30.6001 * static_cast<double>(e)));
    f.month = static_cast<std::uint8_t>(static_cast<double>(e) < 13.5 ? e - 1 : e - 13);
    f.year = static_cast<std::int16_t>(f.month > 2.5 ? c - 4716 : c - 4715);
    return f;
}

// Day of the week, 1 = Sunday: count 0 is a Tuesday.
inline std::uint8_t julian_to_wday(std::uint32_t julian) noexcept {
    return static_cast<std::uint8_t>((julian + 2u) % 7u + 1u);
}

}  // namespace datelib::reference

#endif  // DATELIB_TESTS_REFERENCE_CALENDAR_H
