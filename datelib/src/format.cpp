// Text output: the class-wide display state, the name tables and the five formats.
#include <cstring>
#include <ostream>
#include <string>

#include <datelib/date.h>
#include <datelib/detail/calendar.h>
#include <datelib/detail/digits.h>

#include "names.h"

namespace datelib {

std::int16_t Date::DisplayFormat = MDY;
std::uint8_t Date::DisplayOptions = 0;
thread_local char Date::cbuf[40] = {};

namespace {

using detail::kDayLen;
using detail::kDayNames;
using detail::kMonthLen;
using detail::kMonthNames;
using detail::Name;

using detail::kPairs;

// The longest text any fields give: "Wednesday, September 255, 32768 B.C.E." is 38 characters.
constexpr std::size_t kLongestName = 9;
constexpr std::size_t kLongestText =
    kLongestName + 2 + kLongestName + 1 + 3 + 2 + 5 + sizeof(" B.C.E.") - 1;
static_assert(kLongestText + 1 <= sizeof(Date::cbuf), "every text fits cbuf with its zero");
static_assert(sizeof(Date::cbuf) == TEXT_CAPACITY, "formatTo builds in a buffer as large as cbuf");
// A padded name copy starts at most at "Wednesday, " and must end inside cbuf.
static_assert(kLongestName + 2 + sizeof(Name) <= sizeof(Date::cbuf));

}  // namespace

const char* const Date::dayname[7] = {kDayNames[0].text, kDayNames[1].text, kDayNames[2].text,
                                      kDayNames[3].text, kDayNames[4].text, kDayNames[5].text,
                                      kDayNames[6].text};
const char* const Date::mname[12] = {
    kMonthNames[0].text, kMonthNames[1].text, kMonthNames[2].text,  kMonthNames[3].text,
    kMonthNames[4].text, kMonthNames[5].text, kMonthNames[6].text,  kMonthNames[7].text,
    kMonthNames[8].text, kMonthNames[9].text, kMonthNames[10].text, kMonthNames[11].text};

namespace {

char* put(char* p, const char* s, std::size_t n) noexcept {
    std::memcpy(p, s, n);
    return p + n;
}

template <std::size_t N>
char* putLiteral(char* p, const char (&s)[N]) noexcept {
    return put(p, s, N - 1);
}

// A month or day: one digit or two, without a leading zero and without a branch on which (the
// lengths vary from date to date). A single digit is copied with the byte after it, which the
// caller's next character overwrites: every month and day is followed by one.
DATELIB_DETAIL_INLINE inline char* putMonthOrDay(char* p, unsigned v) noexcept {
    if (v >= 100) return detail::decimal(p, v);  // a day stored past 99
    const unsigned single = v < 10 ? 1 : 0;
    std::memcpy(p, &kPairs.text[2 * v + single], 2);
    return p + 2 - single;
}

// A year in plain decimal; four-digit years take two copies.
DATELIB_DETAIL_INLINE inline char* putYear(char* p, unsigned y) noexcept {
    return y - 1000 < 9000 ? detail::fourDigits(p, y) : detail::decimal(p, y);
}

// A name, whole or cut to three letters; either way one store writes it.
char* putName(char* p, const Name& name, unsigned char length, bool abbreviate) noexcept {
    if (abbreviate) {
        const char first3[4] = {name.text[0], name.text[1], name.text[2], 0};
        std::memcpy(p, first3, sizeof first3);
        return p + 3;
    }
    std::memcpy(p, name.text, sizeof name.text);
    return p + length;
}

char* putDayName(char* p, unsigned wday, bool abbreviate) noexcept {
    return putName(p, kDayNames[wday - 1], kDayLen.of[wday - 1], abbreviate);
}

char* putMonthName(char* p, unsigned month, bool abbreviate) noexcept {
    return putName(p, kMonthNames[month - 1], kMonthLen.of[month - 1], abbreviate);
}

}  // namespace

namespace {

// The text of fields in format `type` under the option bits `options`, built from `buf`; returns
// the end of the text. It writes no terminator, and the whole-word copies may leave bytes past
// the end: TEXT_CAPACITY bytes of `buf` are its to write.
char* buildText(char* buf, unsigned month, unsigned day, int year, unsigned wday, int type,
                unsigned options) noexcept {
    const bool abbreviate = (options & ABBREVIATE) != 0;
    const bool monthOk = month >= 1 && month <= 12;
    const bool wdayOk = wday >= 1 && wday <= 7;
    const unsigned absYear = year < 0 ? static_cast<unsigned>(-year) : static_cast<unsigned>(year);
    char* p = buf;
    switch (type) {
        case DAY:
            return wdayOk ? putDayName(p, wday, abbreviate) : putLiteral(p, "invalid day");
        case MONTH:
            return monthOk ? putMonthName(p, month, abbreviate) : putLiteral(p, "invalid month");
        default:
            break;
    }
    if (!monthOk || !wdayOk || day == 0) return putLiteral(p, "invalid date");
    switch (type) {
        case FULL:
            p = putDayName(p, wday, abbreviate);
            p = putLiteral(p, ", ");
            p = putMonthName(p, month, abbreviate);
            *p++ = ' ';
            p = putMonthOrDay(p, day);
            p = putLiteral(p, ", ");
            p = putYear(p, absYear);
            if (year < 0) p = putLiteral(p, " B.C.E.");
            return p;
        case EUROPEAN:
            p = putMonthOrDay(p, day);
            *p++ = ' ';
            p = putMonthName(p, month, abbreviate);
            *p++ = ' ';
            p = putYear(p, absYear);
            if (year < 0) p = putLiteral(p, " B.C.E.");
            return p;
        default: {  // MDY, and every code other than 1 to 4
            unsigned y = absYear;
            if ((options & SUPPRESS_CENTURY) != 0 && y > 1899) y %= 100;
            p = putMonthOrDay(p, month);
            *p++ = '/';
            p = putMonthOrDay(p, day);
            *p++ = '/';
            if (y < 100) return detail::twoDigits(p, y);  // at least two digits: 5/6/05
            return putYear(p, y);                         // MDY writes no era
        }
    }
}

}  // namespace

char* Date::formatDate(int code) const noexcept {
    // Cleared in full, so a shorter text never carries the tail of a longer one; the cleared
    // bytes after the text are its terminator.
    std::memset(cbuf, 0, sizeof cbuf);
    // Only the low 16 bits of the code count, as in the DisplayFormat that setFormat stores.
    buildText(cbuf, month, day, year, wday, detail::wrap16(code), DisplayOptions);
    return cbuf;
}

namespace {

// n bytes, at most TEXT_CAPACITY, in a few moves of fixed size that overlap where n falls
// between them: inline, where a call to memcpy of a length known only here costs about as much
// as building the text.
void copyShort(char* to, const char* from, std::size_t n) noexcept {
    if (n >= 16) {
        std::memcpy(to, from, 16);
        if (n > 32) std::memcpy(to + 16, from + 16, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

}  // namespace

std::size_t Date::formatTo(char* out, std::size_t size, int type, int options) const noexcept {
    const int code = detail::wrap16(type);
    const auto bits = static_cast<std::uint8_t>(options);
    // Room for every text and what its building may leave past the end: built in place.
    if (size >= TEXT_CAPACITY) {
        char* end = buildText(out, month, day, year, wday, code, bits);
        *end = 0;
        return static_cast<std::size_t>(end - out);
    }
    char text[TEXT_CAPACITY];
    const auto n =
        static_cast<std::size_t>(buildText(text, month, day, year, wday, code, bits) - text);
    if (size != 0) {
        const std::size_t k = n < size ? n : size - 1;
        copyShort(out, text, k);
        out[k] = 0;
    }
    return n;
}

std::string Date::toString(int type, int options) const {
    char text[TEXT_CAPACITY];
    const std::size_t n = formatTo(text, sizeof text, type, options);
    return std::string(text, n);
}

void Date::setFormat(int format) noexcept { DisplayFormat = detail::wrap16(format); }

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
