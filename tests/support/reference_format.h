// The five display formats as printf forms describe them, with the names written out again
// rather than taken from the library: the reference the formatter's texts are held to.
#ifndef DATELIB_TESTS_REFERENCE_FORMAT_H
#define DATELIB_TESTS_REFERENCE_FORMAT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace datelib::reference {

inline const char* const kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
inline const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

// The text of fields in display format `type` (its low 16 bits) under option bits `options`.
inline std::string format(int month, int day, int year, int wday, int type, unsigned options) {
    const int n = (options & 0x04) != 0 ? 3 : 9;
    const bool monthOk = month >= 1 && month <= 12;
    const bool wdayOk = wday >= 1 && wday <= 7;
    const auto code = static_cast<std::int16_t>(type);
    char text[128];
    switch (code) {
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
    switch (code) {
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

}  // namespace datelib::reference

#endif  // DATELIB_TESTS_REFERENCE_FORMAT_H
