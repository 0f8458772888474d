// The reference forms of the calendar and of the text formats that the tests keep (floating
// point where the calendar is defined with reals, snprintf for the texts), for the fuzzers to
// hold the library against.
#ifndef DATELIB_FUZZ_REFERENCE_H
#define DATELIB_FUZZ_REFERENCE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "reference_calendar.h"
#include "reference_format.h"

namespace reference {

constexpr std::int16_t wrap16(long long v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}
constexpr std::int32_t wrap32(long long v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
constexpr std::uint8_t low8(long long v) { return static_cast<std::uint8_t>(v); }

// The calendar as the tests define it: the double-precision steps and the walk's month lengths.
constexpr std::uint32_t kLastCount = datelib::testing::kWalkLastCount;

inline std::uint32_t count(int month, int day, int year) {
    return datelib::reference::mdy_to_julian(low8(month), low8(day), wrap16(year));
}

struct Fields {
    int month;
    int day;
    int year;
};

inline Fields fields(std::uint32_t julian) {
    const datelib::reference::Fields f = datelib::reference::julian_to_mdy(julian);
    return Fields{f.month, f.day, f.year};
}

inline int weekday(std::uint32_t julian) { return datelib::reference::julian_to_wday(julian); }

// 0 for a month outside 1 to 12, which has no days.
inline int monthLength(int month, int year) {
    return month >= 1 && month <= 12 ? datelib::testing::walkMonthLength(month, year) : 0;
}

// A real day: a month of the year and a day of that month.
inline bool realDay(int month, int day, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= monthLength(month, year);
}

using datelib::reference::format;
using datelib::reference::kMonths;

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
