// Plain reference forms of the calendar and of the text formats, written apart from the library
// (floating point where the calendar is defined with reals, snprintf for the texts), for the
// fuzzers to hold the library against.
#ifndef DATELIB_FUZZ_REFERENCE_H
#define DATELIB_FUZZ_REFERENCE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <datelib/date.h>

namespace reference {

constexpr std::int16_t wrap16(long long v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}
constexpr std::int32_t wrap32(long long v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
constexpr std::uint8_t low8(long long v) { return static_cast<std::uint8_t>(v); }

// Last day of the calendar, December 31, 32767.
constexpr std::uint32_t kLastCount = 13689324;

inline long long truncate(double v) { return static_cast<long long>(std::trunc(v)); }

// Month, day and year to the count, with the real steps in double precision.
inline std::uint32_t count(int month, int day, int year) {
    long long y = year;
    if (y < 0) y += 1;
    long long m = month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    long long g = 0;
    if (y * 10000 + m * 100 + day >= 15821015) {
        const long long a = y / 100;
        g = 2 - a + a / 4;
    }
    const long long j = truncate(365.25 * static_cast<double>(y)) +
                        truncate(30.6001 * static_cast<double>(m + 1)) + day + g + 1720994;
    return static_cast<std::uint32_t>(j);
}

struct Fields {
    int month;
    int day;
    int year;
    // False where a real step's value leaves 32 bits: such a conversion to an integer has no
    // defined result, and the fields there are whatever the implementation's choice gives.
    bool defined = true;
};

// The count to month, day and year; integer steps wrap at 32 bits, fields at their widths.
inline Fields fields(std::uint32_t julian) {
    const std::int32_t j1 = wrap32(static_cast<long long>(julian) + 1);
    std::int32_t j2 = j1;
    if (j1 >= 2299161) {
        const std::int32_t alpha = wrap32(truncate((j1 - 1867216.25) / 36524.25));
        j2 = wrap32(static_cast<long long>(j1) + 1 + alpha - alpha / 4);
    }
    const std::int32_t b = wrap32(static_cast<long long>(j2) + (j2 > 1721423 ? 1524 : 1158));
    const std::int32_t c = wrap32(truncate((b - 122.1) / 365.25));
    const long long d = truncate(365.25 * c);
    const long long x = static_cast<long long>(b) - d;
    const std::int32_t e = wrap32(truncate(static_cast<double>(x) / 30.6001));
    Fields f{};
    f.defined = d >= INT32_MIN && d <= INT32_MAX && x >= INT32_MIN && x <= INT32_MAX;
    f.day = low8(x - truncate(30.6001 * e));
    f.month = low8(e < 13.5 ? e - 1 : e - 13);
    f.year = wrap16(f.month > 2.5 ? c - 4716LL : c - 4715LL);
    return f;
}

inline int weekday(std::uint32_t julian) { return static_cast<int>((julian + 2u) % 7u) + 1; }

inline bool leap(int year) {
    if (year < 1582) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 0 for a month outside 1 to 12, which has no days.
inline int monthLength(int month, int year) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return lengths[month - 1] + (month == 2 && leap(year) ? 1 : 0);
}

// A real day: a month of the year and a day of that month.
inline bool realDay(int month, int day, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= monthLength(month, year);
}

inline const char* const kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
inline const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// The text of fields in display format `type` (16 bits of it) under option bits `options`.
inline std::string format(int month, int day, int year, int wday, int type, unsigned options) {
    const int n = (options & 0x04) != 0 ? 3 : 9;
    const bool monthOk = month >= 1 && month <= 12;
    const bool wdayOk = wday >= 1 && wday <= 7;
    char text[128];
    switch (wrap16(type)) {
        case 1:
            if (!wdayOk) return "invalid day";
            std::snprintf(text, sizeof text, "%.*s", n, kDays[wday - 1]);
            return text;
        case 2:
            if (!monthOk) return "invalid month";
            std::snprintf(text, sizeof text, "%.*s", n, kMonths[month - 1]);
            return text;
        default:
            break;
    }
    if (!monthOk || !wdayOk || day < 1) return "invalid date";
    const char* era = year < 0 ? " B.C.E." : "";
    switch (wrap16(type)) {
        case 3:
            std::snprintf(text, sizeof text, "%.*s, %.*s %d, %d%s", n, kDays[wday - 1], n,
                          kMonths[month - 1], day, std::abs(year), era);
            break;
        case 4:
            std::snprintf(text, sizeof text, "%d %.*s %d%s", day, n, kMonths[month - 1],
                          std::abs(year), era);
            break;
        default: {
            int y = std::abs(year);
            if ((options & 0x02) != 0 && y > 1899) y %= 100;
            std::snprintf(text, sizeof text, "%1d/%1d/%02d", month, day, y);
            break;
        }
    }
    return text;
}

// Every text of the library lies in cbuf: terminated inside it, at most 39 characters.
inline std::size_t terminatedLength(const char* text) {
    const char* const buf = datelib::Date::cbuf;
    if (text != buf) std::abort();
    for (std::size_t i = 0; i < sizeof datelib::Date::cbuf; ++i)
        if (buf[i] == 0) return i;
    std::abort();
}

}  // namespace reference

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

#endif  // DATELIB_FUZZ_REFERENCE_H
