#include "dates.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>

#include "calendar_systems.h"

namespace datelib::cli {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number of at most `maxDigits` digits, with an optional sign.
template <typename T>
std::optional<T> number(std::string_view s, std::size_t maxDigits) {
    std::size_t sign = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (s.size() == sign || s.size() - sign > maxDigits || !isDigit(s[sign])) return std::nullopt;
    T value{};
    const char* first = s.data() + sign;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return s[0] == '-' ? static_cast<T>(-value) : value;
}

// Month, day and a signed year, "2/29/-44" or "2-29-+1700", the year as written (no year 0; -1 is
// 1 B.C.E.): the tool's own form for a B.C.E. year in figures, which the calendars' reader
// leaves to the era words.
std::optional<CivilDate> signedYearFields(std::string_view s) {
    for (const char sep : {'/', '-'}) {
        const std::size_t a = s.find(sep);
        if (a == std::string_view::npos || a == 0) continue;
        const std::size_t b = s.find(sep, a + 1);
        if (b == std::string_view::npos || b + 1 >= s.size()) continue;
        if (s[b + 1] != '+' && s[b + 1] != '-') continue;
        const auto m = number<int>(s.substr(0, a), 2),
                   d = number<int>(s.substr(a + 1, b - a - 1), 2);
        auto year = number<std::int32_t>(s.substr(b + 1), 9);
        if (!m || !d || !year || s[0] == '+' || s[0] == '-' || s[a + 1] == '+' || s[a + 1] == '-')
            return std::nullopt;
        if (*m < 1 || *m > 12 || *d < 1 || *d > 31 || *year == 0) return std::nullopt;
        if (*year < 0) *year += 1;
        return CivilDate{*year, static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*d)};
    }
    return std::nullopt;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view withoutSpaceAfter(std::string_view s) {
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A letter, a digit or a byte of a UTF-8 sequence: what a word is made of.
bool isWordByte(char c) {
    return isDigit(c) || isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

// True when `s` starts with an ISO 8601 calendar date, "1991-07-13" or "-0043-03-15": ISO 8601
// counts in the proleptic Gregorian calendar, as the tool writes its iso form.
bool startsIsoDate(std::string_view s) {
    std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const std::size_t first = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i - first < 4 || s.size() - i < 6) return false;
    return s[i] == '-' && isDigit(s[i + 1]) && isDigit(s[i + 2]) && s[i + 3] == '-' &&
           isDigit(s[i + 4]) && isDigit(s[i + 5]) && (s.size() == i + 6 || !isDigit(s[i + 6]));
}

// The fields of "1991-07-13", ten bytes, its month from 1 to 12 and its day from 1 (the calendar
// checks the rest); false for a text of any other shape.
bool isoFields(std::string_view s, CivilDate& fields) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(s[i]) - '0'; };
    // Every byte checked at once: a byte that is no digit gives a value above 9.
    unsigned above = 0;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) above |= digit(i) > 9 ? 1u : 0u;
    const unsigned m = digit(5) * 10 + digit(6), d = digit(8) * 10 + digit(9);
    if (above != 0 || m - 1 >= 12 || d == 0) return false;
    fields = CivilDate{
        static_cast<std::int32_t>(((digit(0) * 10 + digit(1)) * 10 + digit(2)) * 10 + digit(3)),
        static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)};
    return true;
}

// What joins the parts of a date or a number: "1991-07-13", "13/7", "13.7", "10:00".
bool isJoiner(char c) { return c == '-' || c == '/' || c == '.' || c == ':' || c == '+'; }

// The value of exactly `n` digits at `s[i]`, moving `i` past them; none when they are not there.
std::optional<int> digitsAt(std::string_view s, std::size_t& i, std::size_t n) {
    if (s.size() - i < n) return std::nullopt;
    int v = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (!isDigit(s[i + k])) return std::nullopt;
        v = v * 10 + (s[i + k] - '0');
    }
    i += n;
    return v;
}

// The length of the time of day at the start of `s`, as ISO 8601 and logs write it after a
// date: "T10:00", "10:00:00", "10:00:00.250Z", "T23:59:60+02:00", "10:00 -0500"; 0 for none.
// Hours 00 to 23 (24:00 for the day's end), minutes 00 to 59, a leap second 60.
std::size_t timeOfDayLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == 'T' || s[i] == 't')) ++i;
    const std::size_t hourAt = i;
    auto hour = digitsAt(s, i, 2);
    if (!hour) {
        i = hourAt;
        hour = digitsAt(s, i, 1);
    }
    if (!hour || i >= s.size() || s[i] != ':') return 0;
    ++i;
    const auto minute = digitsAt(s, i, 2);
    if (!minute || *minute > 59) return 0;
    int second = 0;
    if (i + 2 < s.size() && s[i] == ':') {
        ++i;
        const auto sec = digitsAt(s, i, 2);
        if (!sec || *sec > 60) return 0;
        second = *sec;
        if (i + 1 < s.size() && (s[i] == '.' || s[i] == ',') && isDigit(s[i + 1])) {
            ++i;
            while (i < s.size() && isDigit(s[i])) ++i;
        }
    }
    if (*hour > 24 || (*hour == 24 && (*minute != 0 || second != 0))) return 0;
    std::size_t zoneAt = i;
    if (zoneAt < s.size() && s[zoneAt] == ' ') ++zoneAt;  // "10:00 -0500", "10:00 Z"
    if (zoneAt < s.size() && (s[zoneAt] == 'Z' || s[zoneAt] == 'z')) return zoneAt + 1;
    if (zoneAt < s.size() && (s[zoneAt] == '+' || s[zoneAt] == '-')) {
        std::size_t j = zoneAt + 1;
        const auto zh = digitsAt(s, j, 2);
        if (zh && *zh <= 14) {
            std::size_t k = j < s.size() && s[j] == ':' ? j + 1 : j;
            const auto zm = digitsAt(s, k, 2);
            return zm && *zm <= 59 ? k : j;
        }
    }
    return i;
}

// Sets `error` to `why`; false, for the reader to return.
bool refuse(std::string& error, std::string_view why) {
    error = why;
    return false;
}

// The day number, or false when the day lies outside the library's range.
bool inRange(std::int64_t jdn, std::int32_t& out, std::string& error) {
    if (jdn < kFirstDateJdn || jdn > kLastDateJdn)
        return refuse(error, std::string(kOutsideRange) + " (jdn:" + std::to_string(kFirstDateJdn) +
                                 " to jdn:" + std::to_string(kLastDateJdn) + ")");
    out = static_cast<std::int32_t>(jdn);
    return true;
}

// Sets `error` to the reason a text did not read, and where: "the month has no such day, at
// byte 2"; false, for the reader to return.
bool refuseText(const CivilParse& r, std::string& error) {
    // Nothing read at all, not even a name ("\x1b]0;"): the text is no date in any form.
    const bool nothingRead = r.offset == 0 && r.error == ParseError::bad_number;
    error = describe(nothingRead ? ParseError::unknown_form : r.error);
    error += ", at byte ";
    error += std::to_string(r.offset);
    return false;
}

// The words for days near today, and how far from it each lies.
struct NearDay {
    std::string_view word;
    int offset;
};
constexpr NearDay kNearDays[] = {{"today", 0}, {"tomorrow", 1}, {"yesterday", -1}};

// ISO 8601's calendar.
constexpr Calendar kGregorian = Calendar::gregorian();

}  // namespace

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    return withoutSpaceAfter(s);
}

bool applyYearStart(std::string_view text, Calendar& calendar, std::string& error) {
    const std::size_t colon = text.find(':');
    const std::string_view day = text.substr(0, colon);
    const std::size_t dash = day.find('-');
    const auto m =
        dash == std::string_view::npos ? std::nullopt : number<int>(day.substr(0, dash), 2);
    const auto d =
        dash == std::string_view::npos ? std::nullopt : number<int>(day.substr(dash + 1), 2);
    if (!m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31 || day[0] == '+' || day[0] == '-' ||
        day[dash + 1] == '+' || day[dash + 1] == '-')
        return refuse(error, "not a day such as 3-25");
    // The day of a common year's month: February 29 begins no year three times in four.
    if (*d > Date(*m, 1, 2001).DaysInMonth()) return refuse(error, "not a day of every year");
    std::int32_t lastYear = std::numeric_limits<std::int32_t>::max();
    if (colon != std::string_view::npos) {
        const auto y = number<std::int32_t>(text.substr(colon + 1), 6);
        if (!y) return refuse(error, "the last year after ':' is not a year");
        lastYear = *y;
    } else if (calendar.spans().size() > 1) {
        lastYear = calendar.civil(calendar.spans().back().first).year - 1;
    }
    calendar = calendar.withYearStart(
        YearStart{static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*d)}, lastYear);
    return true;
}

Calendar labelCalendar() { return *Calendar::region("IT"); }

std::int32_t todayJdn() {
    Date today;
    today.Set();
    return static_cast<std::int32_t>(today.julDate() + 1);
}

std::size_t DateReader::withTime(std::string_view text, std::size_t end) const {
    if (!ignoreTime) return end;
    std::size_t at = end;
    while (at < text.size() && isSpace(text[at])) ++at;
    const std::size_t time = timeOfDayLength(text.substr(at));
    return time == 0 ? end : at + time;
}

bool DateReader::formsStart(const Calendar& calendar, std::string_view text, bool whole,
                            std::int32_t& jdn, std::size_t& length, CivilParse* why) const {
    const CivilParse r = calendar.parse(text);
    if (r) {
        jdn = r.jdn;
        length = withoutSpaceAfter(text).size();
        return true;
    }
    // A date followed by more: the forms read no prefix, so the date is the text up to where
    // they stopped, read again.
    if (r.error == ParseError::trailing_text && r.offset > 0) {
        const std::string_view head = text.substr(0, r.offset);
        if (const CivilParse h = calendar.parse(head)) {
            const std::size_t end = withTime(text, withoutSpaceAfter(head).size());
            if (!whole || end == withoutSpaceAfter(text).size()) {
                jdn = h.jdn;
                length = end;
                return true;
            }
        }
    }
    if (why != nullptr) *why = r;
    return false;
}

bool DateReader::parseStart(const Calendar& calendar, std::string_view text, bool whole,
                            std::int32_t& jdn, std::size_t& length, CivilParse* why) const {
    if (patterns.empty()) return formsStart(calendar, text, whole, jdn, length, why);
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const std::string& pattern = patterns[k];
        // Inside a line the date is read once, whatever follows it; a whole text is the date,
        // or under ignoreTime the date and a time of day. (Only the fields wanted are taken
        // from a result: a copy of it whole would wait for the stores of its parts.)
        const CivilParse r =
            whole ? calendar.parse(text, pattern) : calendar.parsePrefix(text, pattern);
        if (r) {
            jdn = r.jdn;
            length = whole ? withoutSpaceAfter(text).size() : withTime(text, r.offset);
            return true;
        }
        if (whole && ignoreTime && r.error == ParseError::trailing_text) {
            const CivilParse h = calendar.parsePrefix(text, pattern);
            if (h && withTime(text, h.offset) == withoutSpaceAfter(text).size()) {
                jdn = h.jdn;
                length = withoutSpaceAfter(text).size();
                return true;
            }
        }
        if (why != nullptr && (k == 0 || r.offset > why->offset)) *why = r;
    }
    return false;
}

bool DateReader::read(std::string_view text, std::int32_t& jdn, std::string& error) const {
    const std::string_view s = trim(text);
    // The commonest line of a pipe, "1991-07-13", straight to its fields; anything this does not
    // settle (a day the calendar lacks) goes the whole way for its reason.
    if (CivilDate fields{}; patterns.empty() && !system && isoFields(s, fields) &&
                            (!in || in->yearStart() == YearStart{1, 1})) {
        if (const auto day = (in ? *in : kGregorian).jdn(fields)) return inRange(*day, jdn, error);
    }
    // The words begin with a letter: a date in figures need not be compared with them.
    if (!s.empty() && !isDigit(s[0])) {
        for (const NearDay& near : kNearDays)
            if (equalsIgnoringCase(s, near.word))
                return inRange(todayJdn() + near.offset, jdn, error);
        if (s.size() > 4 && equalsIgnoringCase(s.substr(0, 4), "jdn:")) {
            const auto n = number<std::int64_t>(s.substr(4), 18);
            if (!n) return refuse(error, "jdn: is not followed by a day number");
            return inRange(*n, jdn, error);
        }
    }
    if (system) {
        // The -i patterns are read on the system's labels, in order; a text none reads is
        // refused with the first one's reason.
        std::int32_t day = 0;
        bool read = patterns.empty() && readInSystem(*system, s, day, error);
        for (std::size_t k = 0; k < patterns.size() && !read; ++k) {
            std::string why;
            read = readInSystem(*system, s, day, why, patterns[k]);
            if (k == 0) error = why;
        }
        if (!read) return false;
        return inRange(day, jdn, error);
    }
    std::size_t length = 0;
    const Calendar& calendar = calendarFor(s);
    std::int32_t day = 0;
    CivilParse why{};
    if (parseStart(calendar, s, true, day, length, &why)) return inRange(day, jdn, error);
    if (patterns.empty()) {
        if (const auto fields = signedYearFields(s)) {
            const auto day = calendar.jdn(*fields);
            if (!day) return refuse(error, "no such day in that calendar");
            return inRange(*day, jdn, error);
        }
    }
    return refuseText(why, error);
}

const Calendar& DateReader::calendarFor(std::string_view text) const {
    static const Calendar kLabels = labelCalendar();
    if (in) return *in;
    return patterns.empty() && startsIsoDate(text) ? kGregorian : kLabels;
}

void DateReader::markStarts(std::string_view pattern, std::bitset<256>& starts) {
    const auto markDigits = [&] {
        for (char d = '0'; d <= '9'; ++d) starts.set(static_cast<unsigned char>(d));
    };
    if (pattern.empty()) return;
    if (pattern[0] != '%') {
        if (isSpace(pattern[0])) starts.set();  // white space for any, then anything
        starts.set(static_cast<unsigned char>(pattern[0]));
        return;
    }
    std::size_t i = 1;
    while (i < pattern.size() &&
           (pattern[i] == '-' || pattern[i] == '_' || pattern[i] == '0' || pattern[i] == '^' ||
            pattern[i] == '#' || isDigit(pattern[i]) || pattern[i] == 'E' || pattern[i] == 'O'))
        ++i;
    const char letter = i < pattern.size() ? pattern[i] : '\0';
    switch (letter) {
        case 'Y':
        case 'J':
            starts.set('-');  // a year or day number before 0
            [[fallthrough]];
        case 'd':
        case 'm':
        case 'y':
        case 'C':
        case 'j':
        case 'e':
        case 'u':
        case 'w':
        case 'U':
        case 'W':
        case 'V':
        case 'G':
        case 'g':
        case 'F':
        case 'D':
        case 'x':
        case 'o':
            return markDigits();  // numbers, after any spaces (a date found does not start so)
        case 'A':
        case 'B':
        case 'a':
        case 'b':
        case 'h':
            for (unsigned c = 0; c < 256; ++c)
                if (isAsciiLetter(static_cast<char>(c)) || c >= 0x80) starts.set(c);
            return;
        default:
            starts.set();
    }
}

void DateReader::prepareFind() const {
    std::bitset<256> starts, ends;
    for (const std::string& pattern : patterns) markStarts(pattern, starts);
    // The bytes that end a field of a line (a CSV column) and that no date contains: those that
    // are no literal of a pattern; of the forms, which have ", " and white space, the comma
    // only before a byte other than a space. A date is looked for up to the next of them.
    for (const char e : {',', ';', '|', '\t', '"', '\''}) ends.set(static_cast<unsigned char>(e));
    if (patterns.empty()) ends.reset('\t');
    // The shortest text a pattern reads: a byte for each conversion and literal ("1/1/1").
    find_.shortest = patterns.empty() ? 5 : std::numeric_limits<std::size_t>::max();
    for (const std::string& pattern : patterns) {
        std::size_t least = 0;
        std::string literals;  // each once
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '%' && i + 1 < pattern.size()) {
                if (pattern[i + 1] == 't' || pattern[i + 1] == 'n') ends.reset('\t');
                ++i;  // the letter (or flags, which are no field ends) is no literal
                while (i + 1 < pattern.size() && !isAsciiLetter(pattern[i]) && pattern[i] != '%')
                    ++i;
                ++least;
            } else if (isSpace(pattern[i])) {
                ends.reset('\t');  // white space for any white space, or none
            } else {
                ends.reset(static_cast<unsigned char>(pattern[i]));
                if (literals.find(pattern[i]) == std::string::npos) literals += pattern[i];
                ++least;
            }
        }
        find_.shortest = std::min(find_.shortest, least);
        find_.literals.push_back(literals);
    }
    // A literal byte that every pattern's dates hold ('/' of "%d/%m/%Y"), if there is one: a
    // line is searched for it before anything else.
    for (const char b : patterns.empty() ? std::string() : find_.literals.front())
        if (find_.anchor < 0 &&
            std::all_of(find_.literals.begin(), find_.literals.end(),
                        [&](const std::string& l) { return l.find(b) != std::string::npos; }))
            find_.anchor = static_cast<unsigned char>(b);
    for (unsigned b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool begins =
            (isWordByte(c) || c == '+' || c == '-') && (patterns.empty() || starts[b]);
        find_.kind[b] =
            static_cast<std::uint8_t>((isWordByte(c) ? kWord : 0) | (begins ? kMayStart : 0) |
                                      (isJoiner(c) ? kJoiner : 0) | (ends[b] ? kEnd : 0));
    }
    find_.prepared = true;
}

bool DateReader::holdsLiterals(std::string_view text) const {
    if (patterns.empty()) return true;
    return std::any_of(find_.literals.begin(), find_.literals.end(), [&](const std::string& l) {
        return std::all_of(l.begin(), l.end(), [&](char b) {
            return std::memchr(text.data(), b, text.size()) != nullptr;
        });
    });
}

std::size_t DateReader::anchorFrom(std::string_view line, std::size_t p) const {
    const void* a = std::memchr(line.data() + p, find_.anchor, line.size() - p);
    return a == nullptr ? line.size()
                        : static_cast<std::size_t>(static_cast<const char*>(a) - line.data());
}

std::size_t DateReader::fieldEnd(std::string_view line, std::size_t p) const {
    for (; p < line.size(); ++p) {
        if ((find_.kind[static_cast<unsigned char>(line[p])] & kEnd) == 0) continue;
        // The forms' ", " is inside a date ("Saturday, July 13, 1991").
        if (line[p] == ',' && patterns.empty() && p + 1 < line.size() && isSpace(line[p + 1]))
            continue;
        return p;
    }
    return line.size();
}

bool DateReader::startsWord(std::string_view line, std::size_t p) const {
    const auto kind = [&](std::size_t i) {
        return find_.kind[static_cast<unsigned char>(line[i])];
    };
    // A date starts a word (with a digit, a letter or the sign of an ISO year) where a pattern
    // can begin, and not a word joined to the one before it: neither "07-130" nor "13" of
    // "1991-07-13" is looked at.
    if ((kind(p) & kMayStart) == 0) return false;
    return p == 0 || ((kind(p - 1) & kWord) == 0 &&
                      (p == 1 || (kind(p - 1) & kJoiner) == 0 || (kind(p - 2) & kWord) == 0));
}

std::optional<DateReader::Found> DateReader::dateAt(std::string_view line, std::size_t p,
                                                    std::size_t stop) const {
    const std::string_view rest = line.substr(p, stop - p);
    std::size_t length = 0;
    std::int32_t day = 0;
    if (!parseStart(calendarFor(rest), rest, false, day, length) || day < kFirstDateJdn ||
        day > kLastDateJdn)
        return std::nullopt;
    const std::size_t end = p + length;
    // ... and ends one: neither "1991-07-130" nor (without ignoreTime) "1991-07-13T10:00"
    // holds a date.
    if (end < line.size() && isWordByte(line[end])) return std::nullopt;
    // A time of day read after the date must leave the date as the text alone reads it: the
    // forms look at the text's end ("5-302" is an ordinal date, "5-30222:11" none).
    if (ignoreTime) {
        const std::string_view whole = line.substr(p, length);
        std::size_t wholeLength = 0;
        std::int32_t wholeDay = 0;
        if (!parseStart(calendarFor(whole), whole, true, wholeDay, wholeLength) || wholeDay != day)
            return std::nullopt;
    }
    return Found{p, end, day};
}

std::optional<DateReader::Found> DateReader::findAnchored(std::string_view line,
                                                          std::size_t from) const {
    std::size_t p = from;
    for (std::size_t anchor = 0; (anchor = anchorFrom(line, p)) < line.size(); p = anchor + 1) {
        // No word before the anchor's field starts a date: its field holds no anchor.
        std::size_t start = anchor;
        while (start > p && (find_.kind[static_cast<unsigned char>(line[start - 1])] & kEnd) == 0)
            --start;
        // A date that holds this anchor starts in its field at or before it.
        const std::size_t stop = fieldEnd(line, anchor);
        for (std::size_t c = start; c <= anchor; ++c) {
            if (!startsWord(line, c) || stop - c < find_.shortest) continue;
            if (const auto found = dateAt(line, c, stop)) return found;
        }
    }
    return std::nullopt;
}

std::optional<DateReader::Found> DateReader::find(std::string_view line, std::size_t from) const {
    if (!find_.prepared) prepareFind();
    if (find_.anchor >= 0) return findAnchored(line, from);
    // What is left of a line without the literals of any pattern holds no date.
    if (!holdsLiterals(line.substr(from))) return std::nullopt;
    std::size_t stop = 0;  // the end of the field the last word looked at is in
    for (std::size_t p = from; p < line.size(); ++p) {
        if (!startsWord(line, p)) continue;
        if (p >= stop) stop = fieldEnd(line, p);
        // ... and holds the literals of a pattern ("123456" has no '/' of %d/%m/%Y), in as many
        // bytes as the shortest date: else no later word of the field does either.
        const std::string_view rest = line.substr(p, stop - p);
        if (rest.size() < find_.shortest || !holdsLiterals(rest)) {
            p = stop;
            continue;
        }
        if (const auto found = dateAt(line, p, stop)) return found;
    }
    return std::nullopt;
}

std::optional<Amount> amountNamed(std::string_view text, std::string* error) {
    const auto refused = [&](std::string_view why) -> std::optional<Amount> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    if (text.size() < 2) return refused("not an amount");
    const auto unit = static_cast<Unit>(text.back());
    if (unit != Unit::day && unit != Unit::week && unit != Unit::month && unit != Unit::year)
        return refused("not an amount");
    const std::string_view digits = text.substr(0, text.size() - 1);
    const std::size_t sign = digits[0] == '+' || digits[0] == '-' ? 1 : 0;
    if (digits.size() == sign || !std::all_of(digits.begin() + sign, digits.end(), isDigit))
        return refused("not an amount");
    // Nine digits reach past every day of the range in any unit.
    const auto n = number<std::int64_t>(digits, 9);
    if (!n) return refused("amount too large");
    return Amount{*n, unit};
}

bool addAmount(std::int32_t& jdn, const Amount& amount, bool clamp, const Calendar& calendar) {
    std::int64_t moved = 0;
    if (amount.unit == Unit::day || amount.unit == Unit::week) {
        moved = jdn + amount.count * (amount.unit == Unit::week ? 7 : 1);
    } else {
        // More months than the range holds leave it whatever the day.
        constexpr std::int64_t kMonthsInRange = (kLastDateYear - kFirstDateYear + 2) * 12;
        const std::int64_t months = amount.count * (amount.unit == Unit::year ? 12 : 1);
        if (months < -kMonthsInRange || months > kMonthsInRange) return false;
        const auto day = calendar.addMonths(jdn, static_cast<std::int32_t>(months),
                                            clamp ? Overflow::clamp : Overflow::roll);
        if (!day) return false;
        moved = *day;
    }
    if (moved < kFirstDateJdn || moved > kLastDateJdn) return false;
    jdn = static_cast<std::int32_t>(moved);
    return true;
}

bool addAmounts(std::int32_t& jdn, std::span<const Amount> amounts, bool clamp,
                const Calendar& calendar) {
    for (const Amount& a : amounts)
        if (!addAmount(jdn, a, clamp, calendar)) return false;
    return true;
}

Difference difference(std::int32_t from, std::int32_t to, Unit largest, bool clamp,
                      const Calendar& calendar) {
    Difference d;
    d.largest = largest;
    const std::int64_t days = std::int64_t{to} - from;
    if (largest == Unit::day) {
        d.days = days;
        return d;
    }
    if (largest == Unit::week) {
        d.weeks = days / 7;
        d.days = days % 7;
        return d;
    }
    const auto monthIndex = [&](std::int32_t jdn) {
        const CivilDate x = calendar.civil(jdn);
        return std::int64_t{x.year} * 12 + x.month - 1;
    };
    // The day n months from `from` only moves on as n grows, so the answer is the n where `to`
    // is first passed, less one step. Going forward one month more than the months between the
    // fields always passes `to`; going back it may not, where the day of `from` runs past the
    // end of the shorter month before `to`'s and counts on into it (May 31 less three months is
    // "February 31", March 2 or 3), so the search starts from there outward, then comes in.
    const int step = days >= 0 ? 1 : -1;
    const auto within = [&](std::int64_t months) {  // not past `to` (and inside the range)
        std::int32_t moved = from;
        if (!addAmount(moved, Amount{months, Unit::month}, clamp, calendar)) return false;
        return step > 0 ? moved <= to : moved >= to;
    };
    std::int64_t months = monthIndex(to) - monthIndex(from);
    while (within(months + step)) months += step;
    while (months != 0 && !within(months)) months -= step;
    std::int32_t at = from;
    addAmount(at, Amount{months, Unit::month}, clamp, calendar);
    d.days = to - at;
    if (largest == Unit::year) {
        d.years = months / 12;
        d.months = months % 12;
    } else {
        d.months = months;
    }
    return d;
}

}  // namespace datelib::cli
