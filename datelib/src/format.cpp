// Text output: the class-wide display state, the name tables and the five formats.
#include <cstring>
#include <ostream>

#include <datelib/date.h>

#include "detail.h"

namespace datelib {

std::int16_t Date::DisplayFormat = MDY;
std::uint8_t Date::DisplayOptions = 0;
char Date::cbuf[40] = {};

const char* const Date::dayname[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const Date::mname[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

namespace {

// The longest text any fields give: "Wednesday, September 255, 32768 B.C.E." is 38 characters.
constexpr std::size_t kLongestName = 9;
constexpr std::size_t kLongestText =
    kLongestName + 2 + kLongestName + 1 + 3 + 2 + 5 + sizeof(" B.C.E.") - 1;
static_assert(kLongestText + 1 <= sizeof(Date::cbuf), "every text fits cbuf with its zero");

constexpr unsigned char kDayLen[7] = {6, 6, 7, 9, 8, 6, 8};
constexpr unsigned char kMonthLen[12] = {7, 8, 5, 5, 3, 4, 4, 6, 9, 7, 8, 8};

char* put(char* p, const char* s, std::size_t n) noexcept {
    std::memcpy(p, s, n);
    return p + n;
}

template <std::size_t N>
char* putLiteral(char* p, const char (&s)[N]) noexcept {
    return put(p, s, N - 1);
}

// Decimal without fill; `minDigits` pads with zeros (MDY writes its year with two at least).
char* putNumber(char* p, unsigned v, unsigned minDigits = 1) noexcept {
    char tmp[10];
    unsigned n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits) tmp[n++] = '0';
    while (n != 0) *p++ = tmp[--n];
    return p;
}

char* putDayName(char* p, unsigned wday, bool abbreviate) noexcept {
    return put(p, Date::dayname[wday - 1], abbreviate ? 3 : kDayLen[wday - 1]);
}

char* putMonthName(char* p, unsigned month, bool abbreviate) noexcept {
    return put(p, Date::mname[month - 1], abbreviate ? 3 : kMonthLen[month - 1]);
}

}  // namespace

char* Date::formatDate(int code) const noexcept {
    // Only the low 16 bits of the code count, as in the DisplayFormat that setFormat stores.
    const int type = detail::wrap16(code);
    // Cleared in full, so a shorter text never carries the tail of a longer one.
    std::memset(cbuf, 0, sizeof cbuf);
    const bool abbreviate = (DisplayOptions & ABBREVIATE) != 0;
    const bool monthOk = month >= 1 && month <= 12;
    const bool wdayOk = wday >= 1 && wday <= 7;
    const unsigned absYear = year < 0 ? static_cast<unsigned>(-static_cast<int>(year)) : static_cast<unsigned>(year);
    char* p = cbuf;
    switch (type) {
        case DAY:
            if (wdayOk)
                putDayName(p, wday, abbreviate);
            else
                putLiteral(p, "invalid day");
            return cbuf;
        case MONTH:
            if (monthOk)
                putMonthName(p, month, abbreviate);
            else
                putLiteral(p, "invalid month");
            return cbuf;
        default:
            break;
    }
    if (!monthOk || !wdayOk || day == 0) {
        putLiteral(p, "invalid date");
        return cbuf;
    }
    switch (type) {
        case FULL:
            p = putDayName(p, wday, abbreviate);
            p = putLiteral(p, ", ");
            p = putMonthName(p, month, abbreviate);
            *p++ = ' ';
            p = putNumber(p, day);
            p = putLiteral(p, ", ");
            p = putNumber(p, absYear);
            if (year < 0) putLiteral(p, " B.C.E.");
            break;
        case EUROPEAN:
            p = putNumber(p, day);
            *p++ = ' ';
            p = putMonthName(p, month, abbreviate);
            *p++ = ' ';
            p = putNumber(p, absYear);
            if (year < 0) putLiteral(p, " B.C.E.");
            break;
        default: {  // MDY, and every code other than 1 to 4
            unsigned y = absYear;
            if ((DisplayOptions & SUPPRESS_CENTURY) != 0 && y > 1899) y %= 100;
            p = putNumber(p, month);
            *p++ = '/';
            p = putNumber(p, day);
            *p++ = '/';
            putNumber(p, y, 2);  // MDY writes no era
            break;
        }
    }
    return cbuf;
}

void Date::setFormat(int format) noexcept { DisplayFormat = static_cast<std::int16_t>(format); }

int Date::setOption(int option, int on) noexcept {
    if ((option & (SUPPRESS_CENTURY | ABBREVIATE)) == 0) return 0;
    const auto bits = static_cast<std::uint8_t>(option);
    if (detail::wrap16(on) != 0)
        DisplayOptions = static_cast<std::uint8_t>(DisplayOptions | bits);
    else
        DisplayOptions = static_cast<std::uint8_t>(DisplayOptions & ~bits);
    return 1;
}

Date::operator char*() noexcept { return formatDate(DisplayFormat); }

char* Date::CMonth() noexcept { return formatDate(MONTH); }

char* Date::CDOW() noexcept { return formatDate(DAY); }

std::ostream& operator<<(std::ostream& os, const Date& d) {
    return os << d.formatDate(Date::DisplayFormat);
}

std::ostream& operator<<(std::ostream& os, const dosdate_t& r) {
    return os << static_cast<unsigned>(r.month) << '/' << static_cast<unsigned>(r.day) << '/'
              << static_cast<unsigned>(r.year);
}

}  // namespace datelib
