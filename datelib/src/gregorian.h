// Proleptic Gregorian days with astronomical years (a year 0, -1 before it), the calendar of
// ISO 8601, and the digit pairs that the text writers share.
#ifndef DATELIB_SRC_GREGORIAN_H
#define DATELIB_SRC_GREGORIAN_H

#include <cstdint>

namespace datelib::detail {

// Day counts of January 1, 1970 and of December 31, 32767, the last day of the range.
inline constexpr std::int64_t kEpochCount = 2440587;
inline constexpr std::int64_t kRangeLastCount = 13689324;

struct Civil {
    std::int64_t year;  // astronomical: 0 is 1 B.C.E.
    unsigned month;     // 1-12
    unsigned day;       // 1-31
};

// Days since January 1, 1970 to the proleptic Gregorian day, in eras of 400 years (146097
// days) counted from March 1 of year 0, so that the leap day ends each year.
constexpr Civil civilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11], March 0
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Twelve eras of 400 years put every year from -4800 on above 0, so that the inverse below is
// unsigned division by constants alone; the leap rule and the day of the era are unchanged.
inline constexpr int kEraShift = 4800;

constexpr bool isGregorianLeap(int year) noexcept {  // year >= -4800
    const auto y = static_cast<unsigned>(year + kEraShift);
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The day count of a proleptic Gregorian day (year from -4799 on, fields already checked).
constexpr std::int64_t countFromCivil(int year, unsigned month, unsigned day) noexcept {
    const unsigned y = static_cast<unsigned>(year + kEraShift) - (month <= 2 ? 1 : 0);
    const unsigned era = y / 400;
    const unsigned yoe = y % 400;                                                        // [0, 399]
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
    return static_cast<std::int64_t>(era) * 146097 + doe - (kEraShift / 400 * 146097 + 719468) +
           kEpochCount;
}

// "00" to "99" in a row, so that two digits are one 2-byte copy.
struct DigitPairs {
    char text[201];
    constexpr DigitPairs() noexcept : text{} {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
inline constexpr DigitPairs kPairs;

}  // namespace datelib::detail

#endif  // DATELIB_SRC_GREGORIAN_H
