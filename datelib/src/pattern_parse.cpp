// The pattern reader: the letters, flags and widths of the pattern writer read back into
// fields, which a calendar then turns into a day. It reads only inside the view it is given.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "names.h"
#include "pattern.h"

namespace datelib::detail {

namespace {

constexpr MonthName kEnglishMonths[12] = {
    {"January", "Jan", 1},  {"February", "Feb", 2},  {"March", "Mar", 3},
    {"April", "Apr", 4},    {"May", "May", 5},       {"June", "Jun", 6},
    {"July", "Jul", 7},     {"August", "Aug", 8},    {"September", "Sep", 9},
    {"October", "Oct", 10}, {"November", "Nov", 11}, {"December", "Dec", 12}};

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool isSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

// Whether `text` at `at` begins with `word`, in any letter case.
bool startsWith(std::string_view text, std::size_t at, std::string_view word) noexcept {
    if (word.empty() || text.size() - at < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (lower(text[at + k]) != lower(word[k])) return false;
    return true;
}

// The era words read beside a calendar's own: those Date::parse reads.
enum class Era : std::uint8_t { none, after, before };
constexpr std::string_view kBeforeWords[] = {"B.C.E.", "BCE", "B.C.", "BC"};
constexpr std::string_view kAfterWords[] = {"C.E.", "CE", "A.D.", "AD"};

// The era word at `at` (a run of letters and dots, read whole), and its length.
Era eraAt(std::string_view text, std::size_t at, const EraWords& own,
          std::size_t& length) noexcept {
    const auto wordChar = [](char c) { return c == '.' || (lower(c) >= 'a' && lower(c) <= 'z'); };
    // The calendar's own words as they are written: they may hold a space or letters beyond
    // ASCII ("before A.M.", "Shōwa"); the longer word before first.
    for (const auto& [w, era] :
         {std::pair{own.before, Era::before}, std::pair{own.after, Era::after}})
        if (startsWith(text, at, w) &&
            (at + w.size() == text.size() || !wordChar(text[at + w.size()]))) {
            length = w.size();
            return era;
        }
    std::size_t end = at;
    while (end < text.size() && wordChar(text[end])) ++end;
    const std::string_view word = text.substr(at, end - at);
    length = word.size();
    if (!own.commonEraWords) return Era::none;
    const auto same = [word](std::string_view w) {
        return !w.empty() && w.size() == word.size() && startsWith(word, 0, w);
    };
    for (const std::string_view w : kBeforeWords)
        if (same(w)) return Era::before;
    for (const std::string_view w : kAfterWords)
        if (same(w)) return Era::after;
    return Era::none;
}

// Numbers past this are far outside any calendar's 32-bit days; reading stops growing them.
constexpr std::int64_t kNumberCap = std::int64_t{1} << 40;

class Reader {
  public:
    Reader(std::string_view text, const CalendarNames& names, PatternFields& f) noexcept
        : text_(text), names_(names), f_(f) {}

    // Reads the text by the pattern from the current position; false once an error is set.
    bool read(std::string_view pattern) noexcept;
    std::size_t pos() const noexcept { return i_; }
    void skipSpaces() noexcept {
        while (i_ < text_.size() && isSpace(text_[i_])) ++i_;
    }
    bool fail(ParseError e, std::size_t at) noexcept {
        f_.error = e;
        f_.offset = at;
        return false;
    }

  private:
    bool conversion(char letter, unsigned width, bool conversionNext) noexcept;
    bool literal(std::string_view s) noexcept {
        if (text_.size() - i_ < s.size() || text_.substr(i_, s.size()) != s)
            return fail(ParseError::bad_separator, i_);
        i_ += s.size();
        return true;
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
    void setWeekday(std::uint32_t wd0, std::size_t at) noexcept {
        f_.has |= PatternFields::kWeekday;
        f_.weekday0 = wd0;
        f_.weekdayAt = at;
    }

    std::string_view text_;
    const CalendarNames& names_;
    PatternFields& f_;
    std::size_t i_ = 0;
    unsigned width_ = 0;  // of the conversion being read, 0 for none
};

bool Reader::number(unsigned most, bool sign, std::int64_t& value) noexcept {
    skipSpaces();
    const std::size_t start = i_;
    bool negative = false;
    if (sign && i_ < text_.size() && (text_[i_] == '-' || text_[i_] == '+')) {
        negative = text_[i_] == '-';
        ++i_;
        // A width counts the sign, as the writer pads to it.
        if (most > 1 && most == width_) --most;
    }
    std::int64_t v = 0;
    unsigned n = 0;
    while (i_ < text_.size() && n < most && isDigit(text_[i_])) {
        v = std::min(v * 10 + (text_[i_] - '0'), kNumberCap);
        ++i_;
        ++n;
    }
    if (n == 0) return fail(ParseError::bad_number, start);
    value = negative ? -v : v;
    return true;
}

bool Reader::yearForPeople(unsigned width, std::int64_t& year) noexcept {
    std::int64_t n = 0;
    const std::size_t at = i_;
    if (!number(width != 0 ? width : 11, false, n)) return false;
    if (n == 0) return fail(ParseError::year_zero, at);
    year = n;
    std::size_t k = i_;
    while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t')) ++k;
    std::size_t length = 0;
    if (k != i_ && k < text_.size()) {
        const Era era = eraAt(text_, k, names_.era, length);
        if (era != Era::none) {
            i_ = k + length;
            if (era == Era::before) year = 1 - n;
        }
    }
    return true;
}

bool Reader::monthName() noexcept {
    // The longest name that the text begins with, full or abbreviated.
    std::size_t best = 0;
    std::uint32_t number = 0;
    for (std::size_t k = 0; k < names_.monthCount; ++k) {
        const MonthName& m = names_.months[k];
        for (const std::string_view name : {m.full, m.abbr})
            if (name.size() > best && startsWith(text_, i_, name)) {
                best = name.size();
                number = m.number;
            }
    }
    if (best == 0) return fail(ParseError::bad_month_name, i_);
    f_.monthAt = i_;
    f_.has |= PatternFields::kMonth;
    f_.month = number;
    i_ += best;
    return true;
}

bool Reader::weekdayName() noexcept {
    std::size_t best = 0;
    std::uint32_t number = 0;
    for (std::uint32_t k = 0; k < 14; ++k) {
        const std::string_view name = names_.weekdayNames != nullptr ? names_.weekdayNames[k]
                                      : k < 7 ? std::string_view(kDayNames[k].text, kDayLen.of[k])
                                              : std::string_view(kDayNames[k - 7].text, 3);
        if (name.size() > best && startsWith(text_, i_, name)) {
            best = name.size();
            number = k % 7;
        }
    }
    if (best == 0) return fail(ParseError::bad_weekday_name, i_);
    setWeekday(number, i_);
    i_ += best;
    return true;
}

bool Reader::conversion(char letter, unsigned width, bool conversionNext) noexcept {
    using F = PatternFields;
    width_ = width;
    std::int64_t v = 0;
    std::uint32_t u = 0;
    // Years run to any length but where a conversion follows straight on, as in %Y%m%d.
    const unsigned yearDigits = width != 0 ? width : conversionNext ? 4 : 11;
    switch (letter) {
        case 'Y':
            f_.yearAt = i_;
            if (!number(yearDigits, true, f_.year)) return false;
            f_.has |= F::kYear;
            return true;
        case 'G':
            if (!number(yearDigits, true, f_.isoYear)) return false;
            f_.has |= F::kIsoYear;
            return true;
        case 'C':
            if (!number(width != 0 ? width : conversionNext ? 2 : 9, true, f_.century))
                return false;
            f_.has |= F::kCentury;
            return true;
        case 'y':
        case 'g':
            if (!number(width != 0 ? width : 2, false, v)) return false;
            if (letter == 'y') {
                f_.yearInCentury = v;
                f_.has |= F::kYearInCentury;
            } else {
                f_.isoYearInCentury = v;
                f_.has |= F::kIsoYearInCentury;
            }
            return true;
        case 'm':
            f_.monthAt = i_;
            if (!small(2, width, f_.month)) return false;
            f_.has |= F::kMonth;
            return true;
        case 'd':
        case 'e':
            f_.dayAt = i_;
            if (!small(2, width, f_.day)) return false;
            f_.has |= F::kDay;
            return true;
        case 'j':
            if (!small(3, width, f_.dayOfYear)) return false;
            f_.has |= F::kDayOfYear;
            return true;
        case 'V':
            if (!small(2, width, f_.isoWeek)) return false;
            f_.has |= F::kIsoWeek;
            return true;
        case 'U':
        case 'W':
            if (!small(2, width, f_.week)) return false;
            f_.has |= letter == 'U' ? F::kSundayWeek : F::kMondayWeek;
            return true;
        case 'u':
        case 'w': {
            const std::size_t at = i_;
            if (!small(1, width, u)) return false;
            if (letter == 'u' ? u < 1 || u > 7 : u > 6) return fail(ParseError::bad_number, at);
            setWeekday(u % 7, at);
            return true;
        }
        case 'J':
            if (!number(width != 0 ? width : 11, true, f_.jdn)) return false;
            f_.has |= F::kJdn;
            return true;
        case 'o':
            if (!number(width != 0 ? width : 11, false, f_.yearOfEra)) return false;
            f_.has |= F::kYearOfEra;
            return true;
        case 'N': {
            skipSpaces();
            std::size_t length = 0;
            const Era era = eraAt(text_, i_, names_.era, length);
            if (era == Era::none) return fail(ParseError::unknown_form, i_);
            f_.before = era == Era::before;
            f_.has |= F::kEra;
            i_ += length;
            return true;
        }
        case 'L':
            f_.yearAt = i_;
            if (!yearForPeople(width, f_.year)) return false;
            f_.has |= F::kYear;
            return true;
        case 'Q': {
            f_.yearAt = i_;
            if (!yearForPeople(width, f_.year)) return false;
            f_.has |= F::kYear;
            if (i_ == text_.size() || text_[i_] != '/') return true;
            ++i_;
            const std::size_t at = i_;
            std::int64_t later = 0;
            if (!yearForPeople(0, later)) return false;
            // "1731/32": the later year by its last two digits.
            if (i_ - at == 2 && f_.year > 0 && later > 0) {
                later += f_.year - f_.year % 100;
                if (later <= f_.year) later += 100;
            }
            f_.otherYear = later;
            f_.has |= F::kOtherYear;
            return true;
        }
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

bool Reader::read(std::string_view pattern) noexcept {
    const char* p = pattern.data();
    const char* const end = p + pattern.size();
    while (p != end) {
        if (isSpace(*p)) {
            skipSpaces();
            ++p;
            continue;
        }
        if (*p != '%') {
            if (i_ == text_.size() || text_[i_] != *p) return fail(ParseError::bad_separator, i_);
            ++i_;
            ++p;
            continue;
        }
        const char* q = p + 1;
        while (q != end && (*q == '-' || *q == '_' || *q == '0' || *q == '^' || *q == '#')) ++q;
        unsigned width = 0;
        for (; q != end && isDigit(*q); ++q) width = std::min(width * 10 + (*q - '0'), 1024u);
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

const CalendarNames kEnglishNames{kEnglishMonths, 12, nullptr, kCommonEra};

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

}  // namespace datelib::detail
