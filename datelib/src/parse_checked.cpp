// Checked text input: Date::parse. The plain text of each form takes a fast path, a few lines
// of control flow over the scanner; anything else goes to the checked reader, which gives the
// same date or says why not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <datelib/config.h>
#include <datelib/date.h>
#include <datelib/detail/calendar.h>
#include <datelib/detail/civil.h>

#include "checked_reader.h"
#include "scan.h"

namespace datelib {
namespace {

namespace scan = detail::scan;
using scan::Era;
using scan::isLetter;
using scan::NameForm;

struct PlainFields {
    int month = 0, day = 0, year = 0;  // month 0 when the text is not a plain real day
};

// "1991-07-13" alone, from 1584 on, where the class's fields are the Gregorian ones: its fields
// when they are a real day.
// Without a jump that hangs on the text: the months, days and leap years of real data are
// random, and a mispredicted jump costs more than the arithmetic.
PlainFields plainIso(const unsigned char* s, std::size_t n) noexcept {
    std::uint32_t y = 0, m = 0, d = 0;
    if (n != 10 || !scan::isoDigits(s, y, m, d)) return {};
    const unsigned length = detail::civil::month_length(detail::civil::gregorian_leap(y), m);
    if ((y < 1584) | (m - 1 > 11) | (d - 1 >= length)) return {};
    return PlainFields{static_cast<int>(m), static_cast<int>(d), static_cast<int>(y)};
}

// "7/13/1991" or "7-13-1991" alone, month and day of one or two digits, year of one to five:
// its fields when they are a real day.
PlainFields plainNumeric(const unsigned char* s, std::size_t n) noexcept {
    if (n < 5) return {};  // "1/1/1" is the shortest
    std::uint32_t m = 0, d = 0, y = 0;
    std::size_t i = scan::oneOrTwoDigits(s, m);
    if (i == 0) return {};
    const unsigned char sep = s[i++];  // i <= 3 < n
    if (sep != '/' && sep != '-') return {};
    const std::size_t dayDigits = scan::oneOrTwoDigits(s + i, d);  // s[i + 1] is in the text
    if (dayDigits == 0 || (i += dayDigits) >= n || s[i++] != sep) return {};
    // One to five year digits, and nothing after them.
    if (n - i - 1 > 4 || !scan::allDigits(s + i, s + n, y)) return {};
    if (m - 1 > 11 || y - 1 > scan::kLastCeYear - 1) return {};
    if (scan::checkFields(m, d, static_cast<int>(y)) != ParseError::none) return {};
    return PlainFields{static_cast<int>(m), static_cast<int>(d), static_cast<int>(y)};
}

// The plain day-first and name-first texts: each separator one space, the month and weekday
// names as lookUp finds them, a year of one to five digits, and an era word after one more
// space if any. A name-first text's weekday is left for the caller to hold against the date.
struct PlainNamed {
    int month = 0, day = 0, year = 0;  // month 0 when the text is not a plain real day
    unsigned weekday = 0;              // 0 when none is given
};

// The end of a plain text from its year at s[i]: the year, then the end of the text or one
// space and an era word that runs to it. The fields when they are a real day of the range.
DATELIB_DETAIL_INLINE inline PlainNamed plainYearOn(const unsigned char* s, std::size_t i,
                                                    std::size_t n, unsigned month, unsigned day,
                                                    unsigned weekday) noexcept {
    const std::size_t at = i;
    std::uint32_t y = 0;
    i = scan::digitsUpTo(s, i, n, 5, y);
    if (i == at || y - 1 > scan::kLastCeYear - 1)
        return {};  // no digits, year 0, or past the range
    int year = static_cast<int>(y);
    if (i != n) {
        // A sixth digit, a tab or a doubled space is for the slow path to judge.
        if (s[i] != ' ') return {};
        const Era era = scan::eraOf(s + i + 1, n - i - 1);
        if (era == Era::none) return {};
        if (era == Era::bce) {
            if (y > scan::kLastBceYear) return {};
            year = -year;
        }
    }
    if (scan::checkFields(month, day, year) != ParseError::none) return {};
    return PlainNamed{static_cast<int>(month), static_cast<int>(day), year, weekday};
}

// "13 July 1991", "13 jul 1991 BC": a day of one or two digits, a month's full name or its
// first three letters, a year.
PlainNamed plainDayFirst(const unsigned char* s, std::size_t n) noexcept {
    if (n < 7) return {};  // "1 Jan 1" is the shortest
    std::uint32_t d = 0;
    std::size_t i = scan::oneOrTwoDigits(s, d);
    if (i == 0 || s[i++] != ' ') return {};  // i <= 3 < n
    const std::size_t at = i;
    i = scan::lettersFrom(s, i, n);
    const unsigned m = scan::findMonth(s + at, i - at, NameForm::wholeOrThree);
    if (m == 0 || i == n || s[i] != ' ') return {};
    return plainYearOn(s, i + 1, n, m, d, 0);
}

// "Saturday, July 13, 1991", "SAT, JUL 13, 1991", "July 13, 1991 A.D.": an optional weekday and
// comma, a month, a day of one or two digits and a comma, a year.
PlainNamed plainNameFirst(const unsigned char* s, std::size_t n) noexcept {
    std::size_t i = scan::lettersFrom(s, 0, n);
    const detail::NameSlot* first = scan::findName(s, i, NameForm::wholeOrThree);
    if (first == nullptr) return {};
    unsigned weekday = 0;
    unsigned m = first->number;
    if (first->weekday) {
        weekday = first->number;
        if (n - i < 2 || s[i] != ',' || s[i + 1] != ' ') return {};
        const std::size_t at = i + 2;
        i = scan::lettersFrom(s, at, n);
        m = scan::findMonth(s + at, i - at, NameForm::wholeOrThree);
        if (m == 0) return {};
    }
    if (n - i < 5 || s[i] != ' ') return {};  // " 1, 1" is the shortest rest
    std::uint32_t d = 0;
    const std::size_t dayDigits = scan::oneOrTwoDigitsNoJump(s + i + 1, d);
    i += 1 + dayDigits;
    if (dayDigits == 0 || n - i < 3 || s[i] != ',' || s[i + 1] != ' ') return {};
    return plainYearOn(s, i + 2, n, m, d, weekday);
}

// The class's day count of a real day's fields: from March 1583 on (every date from 1584 on), the
// Gregorian count of the March-based year, without the jumps of the general conversion, whose
// month test goes one way or the other at random over real data.
DATELIB_DETAIL_INLINE inline std::uint32_t countOf(int month, int day, int year) noexcept {
    if (year < 1584) return detail::mdy_to_count(month, day, year);
    const auto m = static_cast<std::uint32_t>(month);
    const std::uint32_t janFeb = m <= 2;
    return detail::march_year_to_count(static_cast<std::uint32_t>(year) - janFeb, m + 12 * janFeb,
                                       static_cast<std::uint32_t>(day));
}

}  // namespace

ParseResult Date::parse(std::string_view text) noexcept {
    // The date of a plain text's fields and count, set in one object in place: a copy of a Date
    // would count its fields again.
    const auto filled = [&text](int month, int day, int year, std::uint32_t count) {
        ParseResult r{Date(), ParseError::none, text.size()};
        r.date.julian = count;
        r.date.year = static_cast<std::int16_t>(year);
        r.date.month = static_cast<std::uint8_t>(month);
        r.date.day = static_cast<std::uint8_t>(day);
        r.date.julian_to_wday();
        return r;
    };
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    // "1991-07-13" alone, the commonest text, before anything else: ten bytes have no white
    // space around a date.
    if (const PlainFields f = plainIso(s, text.size()); f.month != 0)
        return filled(f.month, f.day, f.year, countOf(f.month, f.day, f.year));
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin != end && scan::isSpace(s[begin])) ++begin;
    while (end != begin && scan::isSpace(s[end - 1])) --end;
    if (begin == end) return ParseResult{Date(), ParseError::empty, text.size()};
    // The plain texts of each form take a fast path; anything else, and any text a fast path
    // does not accept, goes to the slow path, which gives the same date or says why not.
    if (const PlainFields f = plainNumeric(s + begin, end - begin); f.month != 0)
        return filled(f.month, f.day, f.year, countOf(f.month, f.day, f.year));
    if (const PlainNamed f = isLetter(s[begin]) ? plainNameFirst(s + begin, end - begin)
                                                : plainDayFirst(s + begin, end - begin);
        f.month != 0) {
        const std::uint32_t count = countOf(f.month, f.day, f.year);
        // A weekday that is not the date's is for the slow path to report.
        if (f.weekday == 0 || detail::count_to_wday(count) == f.weekday)
            return filled(f.month, f.day, f.year, count);
    }
    return detail::parseSlowPath(text, begin, end);
}

}  // namespace datelib
