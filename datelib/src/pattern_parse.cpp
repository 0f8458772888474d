// The pattern reader: the letters, flags and widths of the pattern writer read back into
// fields, which a calendar then turns into a day. It reads only inside the view it is given,
// through the scanner every text reader of the library shares: its character classes, its era
// words, its name table and its bounded cursor.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "names.h"
#include "pattern.h"
#include "scan.h"

namespace datelib::detail {

namespace {

// The English months as the reader takes them, in full and by their first three letters, from
// the library's one table of names.
struct EnglishMonths {
    MonthName of[12];
    constexpr EnglishMonths() noexcept : of{} {
        for (std::uint32_t i = 0; i < 12; ++i) {
            const std::string_view full(kMonthNames[i].text, kMonthLen.of[i]);
            of[i] = MonthName{full, full.substr(0, 3), i + 1};
        }
    }
};
constexpr EnglishMonths kEnglishMonths;

const unsigned char* bytes(std::string_view s) noexcept {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Whether the bytes at p begin with `word`, in any letter case; p has word.size() bytes.
bool sameFolded(const unsigned char* p, std::string_view word) noexcept {
    for (std::size_t k = 0; k < word.size(); ++k)
        if (scan::lower(p[k]) != scan::lower(static_cast<unsigned char>(word[k]))) return false;
    return true;
}

// The era word at `at` (a run of letters and dots, read whole), and its length: the calendar's
// own words, then those every reader of the library takes.
enum class Era : std::uint8_t { none, after, before };
Era eraAt(std::string_view text, std::size_t at, const EraWords& own,
          std::size_t& length) noexcept {
    const unsigned char* const p = bytes(text) + at;
    const std::size_t left = text.size() - at;
    const auto wordByte = [](unsigned char c) { return c == '.' || scan::isLetter(c); };
    // The calendar's own words as they are written: they may hold a space or letters beyond
    // ASCII ("before A.M.", "Shōwa"); the longer word before first.
    for (const auto& [w, era] :
         {std::pair{own.before, Era::before}, std::pair{own.after, Era::after}})
        if (!w.empty() && w.size() <= left && sameFolded(p, w) &&
            (w.size() == left || !wordByte(p[w.size()]))) {
            length = w.size();
            return era;
        }
    std::size_t n = 0;
    while (n < left && wordByte(p[n])) ++n;
    length = n;
    if (!own.commonEraWords) return Era::none;
    switch (scan::eraOf(p, n)) {
        case scan::Era::bce:
            return Era::before;
        case scan::Era::ce:
            return Era::after;
        case scan::Era::none:
            break;
    }
    return Era::none;
}

// Numbers past this are far outside any calendar's 32-bit days; reading stops growing them.
constexpr std::int64_t kNumberCap = std::int64_t{1} << 40;

class Reader {
  public:
    Reader(std::string_view text, const CalendarNames& names, PatternFields& f) noexcept
        : text_(text), at_(bytes(text), 0, text.size()), names_(names), f_(f) {}

    // Reads the text by the pattern from the current position; false once an error is set.
    bool read(std::string_view pattern) noexcept;
    std::size_t pos() const noexcept { return at_.pos(); }
    void skipSpaces() noexcept { at_.spaces(); }
    bool fail(ParseError e, std::size_t at) noexcept {
        f_.error = e;
        f_.offset = at;
        return false;
    }

  private:
    bool conversion(char letter, unsigned width, bool conversionNext) noexcept;
    // The letters of years and day counts (%Y %G %C %y %g %o %J), and of the other numbers.
    bool yearLetter(char letter, unsigned width, bool conversionNext) noexcept;
    bool fieldLetter(char letter, unsigned width) noexcept;
    // %N: an era word after any spaces.
    bool eraWord() noexcept;
    bool literal(std::string_view s) noexcept {
        if (text_.size() - pos() < s.size() || text_.substr(pos(), s.size()) != s)
            return fail(ParseError::bad_separator, pos());
        at_.skip(s.size());
        return true;
    }
    // Where a number begins, past the spaces before it.
    std::size_t numberAt() noexcept {
        skipSpaces();
        return pos();
    }
    // A number after any spaces: at most `most` digits, a sign first where `sign` allows one.
    bool number(unsigned most, bool sign, std::int64_t& value) noexcept;
    bool small(unsigned most, unsigned width, std::uint32_t& value) noexcept {
        std::int64_t v = 0;
        if (!number(width != 0 ? width : most, false, v)) return false;
        value = static_cast<std::uint32_t>(v);
        return true;
    }
    // The year for people: digits, then an era word after a space if one is there.
    bool yearForPeople(unsigned width, std::int64_t& year) noexcept;
    bool monthName() noexcept;
    bool weekdayName() noexcept;
    bool dualYear(unsigned width) noexcept;
    void setWeekday(std::uint32_t wd0, std::size_t at) noexcept {
        f_.has |= PatternFields::kWeekday;
        f_.weekday0 = wd0;
        f_.weekdayAt = at;
    }
    // The longest of `count` names that the text here begins with, in any letter case: its
    // index, and its length in `best` (0 when none).
    template <typename NameOf>
    std::size_t longestName(std::size_t count, NameOf nameOf, std::size_t& best) const noexcept {
        const std::size_t left = text_.size() - pos();
        std::size_t found = 0;
        best = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const std::string_view name = nameOf(k);
            if (name.size() > best && name.size() <= left && sameFolded(at_.from(pos()), name)) {
                best = name.size();
                found = k;
            }
        }
        return found;
    }

    std::string_view text_;
    scan::Scanner at_;
    const CalendarNames& names_;
    PatternFields& f_;
    unsigned width_ = 0;  // of the conversion being read, 0 for none
};

bool Reader::number(unsigned most, bool sign, std::int64_t& value) noexcept {
    const std::size_t start = numberAt();
    bool negative = false;
    if (sign && (at_.at('-') || at_.at('+'))) {
        negative = at_.peek() == '-';
        at_.skip(1);
        // A width counts the sign, as the writer pads to it.
        if (most > 1 && most == width_) --most;
    }
    const unsigned char* const p = at_.from(pos());
    const std::size_t left = text_.size() - pos();
    std::int64_t v = 0;
    std::size_t n = 0;
    for (; n < left && n < most && scan::isDigit(p[n]); ++n)
        v = std::min(v * 10 + (p[n] - '0'), kNumberCap);
    if (n == 0) return fail(ParseError::bad_number, start);
    at_.skip(n);
    value = negative ? -v : v;
    return true;
}

bool Reader::yearForPeople(unsigned width, std::int64_t& year) noexcept {
    std::int64_t n = 0;
    const std::size_t at = numberAt();
    if (!number(width != 0 ? width : 11, false, n)) return false;
    if (n == 0) return fail(ParseError::year_zero, at);
    year = n;
    scan::Scanner look = at_;
    if (!look.blanks() || look.atEnd()) return true;
    std::size_t length = 0;
    const Era era = eraAt(text_, look.pos(), names_.era, length);
    if (era != Era::none) {
        look.skip(length);
        at_ = look;
        if (era == Era::before) year = 1 - n;
    }
    return true;
}

bool Reader::monthName() noexcept {
    // The longest name that the text begins with, full or abbreviated.
    std::size_t best = 0;
    const std::size_t k = longestName(
        2 * names_.monthCount,
        [this](std::size_t i) {
            const MonthName& m = names_.months[i / 2];
            return i % 2 == 0 ? m.full : m.abbr;
        },
        best);
    if (best == 0) return fail(ParseError::bad_month_name, pos());
    f_.monthAt = pos();
    f_.has |= PatternFields::kMonth;
    f_.month = names_.months[k / 2].number;
    at_.skip(best);
    return true;
}

bool Reader::weekdayName() noexcept {
    std::size_t best = 0;
    const std::size_t k = longestName(
        14,
        [this](std::size_t i) {
            if (names_.weekdayNames != nullptr) return names_.weekdayNames[i];
            return i < 7 ? std::string_view(kDayNames[i].text, kDayLen.of[i])
                         : std::string_view(kDayNames[i - 7].text, 3);
        },
        best);
    if (best == 0) return fail(ParseError::bad_weekday_name, pos());
    setWeekday(static_cast<std::uint32_t>(k % 7), pos());
    at_.skip(best);
    return true;
}

bool Reader::dualYear(unsigned width) noexcept {
    f_.yearAt = numberAt();
    if (!yearForPeople(width, f_.year)) return false;
    f_.has |= PatternFields::kYear;
    if (!at_.take('/')) return true;
    const std::size_t at = pos();
    std::int64_t later = 0;
    if (!yearForPeople(0, later)) return false;
    // "1731/32": the later year by its last two digits.
    if (pos() - at == 2 && f_.year > 0 && later > 0) {
        later += f_.year - f_.year % 100;
        if (later <= f_.year) later += 100;
    }
    f_.otherYear = later;
    f_.has |= PatternFields::kOtherYear;
    return true;
}

bool Reader::yearLetter(char letter, unsigned width, bool conversionNext) noexcept {
    using F = PatternFields;
    // Years run to any length but where a conversion follows straight on, as in %Y%m%d.
    const unsigned yearDigits = width != 0 ? width : conversionNext ? 4 : 11;
    switch (letter) {
        case 'Y':
            f_.yearAt = numberAt();
            if (!number(yearDigits, true, f_.year)) return false;
            f_.has |= F::kYear;
            return true;
        case 'G':
            f_.isoYearAt = numberAt();
            if (!number(yearDigits, true, f_.isoYear)) return false;
            f_.has |= F::kIsoYear;
            return true;
        case 'C':
            f_.yearAt = numberAt();
            if (!number(width != 0 ? width : conversionNext ? 2 : 9, true, f_.century))
                return false;
            f_.has |= F::kCentury;
            return true;
        case 'y':
        case 'g': {
            const std::size_t at = numberAt();
            std::int64_t v = 0;
            if (!number(width != 0 ? width : 2, false, v)) return false;
            if (letter == 'y') {
                if ((f_.has & F::kCentury) == 0) f_.yearAt = at;
                f_.yearInCentury = v;
                f_.has |= F::kYearInCentury;
            } else {
                f_.isoYearAt = at;
                f_.isoYearInCentury = v;
                f_.has |= F::kIsoYearInCentury;
            }
            return true;
        }
        case 'o':
            f_.yearAt = numberAt();
            if (!number(width != 0 ? width : 11, false, f_.yearOfEra)) return false;
            f_.has |= F::kYearOfEra;
            return true;
        default:  // 'J'
            if (!number(width != 0 ? width : 11, true, f_.jdn)) return false;
            f_.has |= F::kJdn;
            return true;
    }
}

bool Reader::fieldLetter(char letter, unsigned width) noexcept {
    using F = PatternFields;
    switch (letter) {
        case 'm':
            f_.monthAt = numberAt();
            if (!small(2, width, f_.month)) return false;
            f_.has |= F::kMonth;
            return true;
        case 'd':
        case 'e':
            f_.dayAt = numberAt();
            if (!small(2, width, f_.day)) return false;
            f_.has |= F::kDay;
            return true;
        case 'j':
            f_.dayOfYearAt = numberAt();
            if (!small(3, width, f_.dayOfYear)) return false;
            f_.has |= F::kDayOfYear;
            return true;
        case 'V':
            f_.isoWeekAt = numberAt();
            if (!small(2, width, f_.isoWeek)) return false;
            f_.has |= F::kIsoWeek;
            return true;
        case 'U':
        case 'W':
            if (!small(2, width, f_.week)) return false;
            f_.has |= letter == 'U' ? F::kSundayWeek : F::kMondayWeek;
            return true;
        default: {  // 'u', 'w'
            const std::size_t at = numberAt();
            std::uint32_t u = 0;
            if (!small(1, width, u)) return false;
            if (letter == 'u' ? u < 1 || u > 7 : u > 6) return fail(ParseError::bad_number, at);
            setWeekday(u % 7, at);
            return true;
        }
    }
}

bool Reader::conversion(char letter, unsigned width, bool conversionNext) noexcept {
    width_ = width;
    switch (letter) {
        case 'Y':
        case 'G':
        case 'C':
        case 'y':
        case 'g':
        case 'o':
        case 'J':
            return yearLetter(letter, width, conversionNext);
        case 'm':
        case 'd':
        case 'e':
        case 'j':
        case 'V':
        case 'U':
        case 'W':
        case 'u':
        case 'w':
            return fieldLetter(letter, width);
        case 'N':
            return eraWord();
        case 'L':
            f_.yearAt = numberAt();
            if (!yearForPeople(width, f_.year)) return false;
            f_.has |= PatternFields::kYear;
            return true;
        case 'Q':
            return dualYear(width);
        case 'B':
        case 'b':
        case 'h':
            return monthName();
        case 'A':
        case 'a':
            return weekdayName();
        case 'F':
            return read("%Y-%m-%d");
        case 'D':
        case 'x':
            return read("%m/%d/%y");
        case 'n':
        case 't':
            skipSpaces();
            return true;
        case '%':
            return literal("%");
        default:
            return false;
    }
}

bool Reader::eraWord() noexcept {
    skipSpaces();
    std::size_t length = 0;
    const Era era = eraAt(text_, pos(), names_.era, length);
    if (era == Era::none) return fail(ParseError::unknown_form, pos());
    f_.before = era == Era::before;
    f_.has |= PatternFields::kEra;
    at_.skip(length);
    return true;
}

bool Reader::read(std::string_view pattern) noexcept {
    const char* p = pattern.data();
    const char* const end = p + pattern.size();
    while (p != end) {
        if (scan::isSpace(static_cast<unsigned char>(*p))) {
            skipSpaces();
            ++p;
            continue;
        }
        if (*p != '%') {
            if (!at_.take(static_cast<unsigned char>(*p)))
                return fail(ParseError::bad_separator, pos());
            ++p;
            continue;
        }
        const char* q = p + 1;
        while (q != end && (*q == '-' || *q == '_' || *q == '0' || *q == '^' || *q == '#')) ++q;
        unsigned width = 0;
        for (; q != end && scan::isDigit(static_cast<unsigned char>(*q)); ++q)
            width = std::min(width * 10 + static_cast<unsigned>(*q - '0'), 1024u);
        if (q != end && (*q == 'E' || *q == 'O')) ++q;
        if (q == end) return literal(std::string_view(p, static_cast<std::size_t>(end - p)));
        const char letter = *q++;
        if (!conversion(letter, width, q != end && *q == '%')) {
            if (f_.error != ParseError::none) return false;
            // A letter the writer does not know stands for itself, as the writer wrote it.
            skipSpaces();
            if (!literal(std::string_view(p, static_cast<std::size_t>(q - p)))) return false;
        }
        p = q;
    }
    return true;
}

}  // namespace

const CalendarNames kEnglishNames{kEnglishMonths.of, 12, nullptr, kCommonEra};

PatternFields readPattern(std::string_view text, std::string_view pattern,
                          const CalendarNames& names) noexcept {
    PatternFields f;
    Reader r(text, names, f);
    if (!r.read(pattern)) return f;
    r.skipSpaces();
    if (r.pos() != text.size()) {
        f.error = ParseError::trailing_text;
        f.offset = r.pos();
        return f;
    }
    f.offset = text.size();
    return f;
}

PatternFields readPatternPrefix(std::string_view text, std::string_view pattern,
                                const CalendarNames& names) noexcept {
    PatternFields f;
    Reader r(text, names, f);
    if (r.read(pattern)) f.offset = r.pos();
    return f;
}

namespace {
constexpr CivilParse noDay(ParseError error, std::size_t at) noexcept {
    return CivilParse{0, CivilDate{0, 0, 0}, error, at};
}
constexpr CivilParse day(std::int64_t jdn) noexcept {
    return CivilParse{static_cast<std::int32_t>(jdn), CivilDate{0, 0, 0}, ParseError::none, 0};
}
// Whether an ISO 8601 year has 53 weeks: those whose January 1 is a Thursday, and the leap
// years whose January 1 is a Wednesday, so that December 31 is a Thursday or the Friday after
// one. (p is the weekday, 0 = Sunday, of December 31 of the year.)
bool hasWeek53(std::int64_t year) noexcept {
    const auto p = [](std::int64_t y) {
        return civil::floor_mod(
            y + civil::floor_div(y, 4) - civil::floor_div(y, 100) + civil::floor_div(y, 400), 7);
    };
    return p(year) == 4 || p(year - 1) == 3;
}
}  // namespace

CivilParse isoWeekDay(const PatternFields& f) noexcept {
    std::int64_t iso = f.isoYear;
    if ((f.has & PatternFields::kIsoYear) == 0)
        iso = f.isoYearInCentury + (f.isoYearInCentury < 69 ? 2000 : 1900);
    if (iso < civil::kMinJdn || iso > civil::kMaxJdn)
        return noDay(ParseError::year_out_of_range, f.isoYearAt);
    if (f.isoWeek < 1 || f.isoWeek > 53 || (f.isoWeek == 53 && !hasWeek53(iso)))
        return noDay(ParseError::week_not_in_year, f.isoWeekAt);
    const std::optional<std::int32_t> j =
        isoWeekJdn(IsoWeekDate{static_cast<std::int32_t>(iso), static_cast<std::uint8_t>(f.isoWeek),
                               static_cast<std::uint8_t>((f.weekday0 + 6) % 7 + 1)});
    // (A week that the year has, past the first or the last 32-bit day.)
    if (!j) return noDay(ParseError::year_out_of_range, f.isoYearAt);
    return day(*j);
}

CivilParse weekOfYearDay(const PatternFields& f, std::int64_t first, std::int64_t length) noexcept {
    // Week 1 begins on the year's first Sunday (%U) or Monday (%W); week 0 is the days before.
    const std::uint32_t start = (f.has & PatternFields::kMondayWeek) != 0 ? 1 : 0;
    const std::int64_t week1 =
        first + (7 + start - civil::weekday0(static_cast<std::int32_t>(first))) % 7;
    const std::int64_t j = week1 + 7 * (std::int64_t{f.week} - 1) + (f.weekday0 + 7 - start) % 7;
    if (j < first || j >= first + length) return noDay(ParseError::day_not_in_month, f.offset);
    return day(j);
}

}  // namespace datelib::detail
