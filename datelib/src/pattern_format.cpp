// The pattern writer. Letters, flags and widths follow glibc's strftime: a conversion is '%',
// flags ('-' no padding, '_' spaces, '0' zeros, '^' and '#' upper case), a width, an E or O
// modifier, and a letter. Whatever is not a conversion the writer knows is written as it stands.
//
// Every piece is written with a bare cursor: into the caller's buffer where it has room for the
// piece's whole length, known before it is written, else into scratch space from which what fits
// is copied. Only a text cut short takes the second road.
#include <algorithm>
#include <cstring>
#include <string>

#include <datelib/calendars.h>
#include <datelib/detail/digits.h>

#include "names.h"
#include "pattern.h"

namespace datelib::detail {
namespace {

// The most any conversion writes besides its width's padding: a dual year with both eras, two
// numbers of 20 characters and two words of kMaxLabelName.
constexpr std::size_t kMostOwnText = 160;
static_assert(2 * (20 + 1 + kMaxLabelName) + 1 <= kMostOwnText);
constexpr std::size_t kScratch = kMaxPatternWidth + kMostOwnText;

// Up to 16 bytes in at most two fixed-size copies, which the compiler keeps inline; more by
// memcpy. (Most pieces are a few characters; a call would cost more than the copy.)
inline char* copyShort(char* to, const char* from, std::size_t n) noexcept {
    if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
    } else {
        std::memcpy(to, from, n);
    }
    return to + n;
}

inline char* fill(char* to, char c, std::size_t n) noexcept {
    for (std::size_t k = 0; k < n; ++k) to[k] = c;
    return to + n;
}

// What one conversion asks for besides its letter.
struct Conversion {
    char pad = 0;  // '-', '_', '0', or 0 for the letter's own
    bool upper = false;
    bool upperNames = false;  // '#': the names in upper case (glibc's "swap" of a capitalised name)
    unsigned width = 0;       // 0: none
};

// The output: the caller's buffer, in which every character is counted whether or not it fits.
class Writer {
  public:
    Writer(char* out, std::size_t size, char* scratch) noexcept
        : out_(out), scratch_(scratch), room_(size == 0 ? 0 : size - 1), zero_(size != 0) {}
    // A cursor with room for n characters (n <= kScratch); commit() says where writing stopped.
    char* reserve(std::size_t n) noexcept {
        direct_ = length_ <= room_ && room_ - length_ >= n;
        return direct_ ? out_ + length_ : scratch_;
    }
    void commit(char* w) noexcept {
        if (direct_) {
            length_ = static_cast<std::size_t>(w - out_);
            return;
        }
        const auto n = static_cast<std::size_t>(w - scratch_);
        const std::size_t left = room_ - std::min(length_, room_);
        if (left != 0) std::memcpy(out_ + length_, scratch_, std::min(n, left));
        length_ += n;
    }
    void put(const char* s, std::size_t n) noexcept {
        for (std::size_t k = 0; k < n; k += kScratch) {
            const std::size_t piece = std::min(n - k, kScratch);
            commit(copyShort(reserve(piece), s + k, piece));
        }
    }
    std::size_t finish() noexcept {
        if (zero_) out_[std::min(length_, room_)] = '\0';
        return length_;
    }

  private:
    // (A small value: the writing loop keeps it in registers, and hands a copy to the rarer
    // conversions that are calls.)
    char* out_;
    char* scratch_;
    std::size_t room_;
    std::size_t length_ = 0;
    bool zero_;
    bool direct_ = false;
};

inline char* number(char* w, std::int64_t v) noexcept { return signedDecimal(w, v); }
// Two digits at least, as the zero-padded %m and %d are.
inline char* two(char* w, std::uint32_t v) noexcept {
    if (v < 10) *w++ = '0';
    return decimal(w, v);
}

// A label as the writer takes it.
inline std::string_view cut(std::string_view s) noexcept { return s.substr(0, kMaxLabelName); }

// A text conversion: padded on the left to the width, with zeros only when asked for.
void text(Writer& out, const Conversion& conv, std::string_view s, bool upper) noexcept {
    const std::size_t padding = conv.width > s.size() ? conv.width - s.size() : 0;
    char* w = fill(out.reserve(padding + s.size()), conv.pad == '0' ? '0' : ' ', padding);
    if (!upper) {
        out.commit(copyShort(w, s.data(), s.size()));
        return;
    }
    for (const char c : s) *w++ = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    out.commit(w);
}

// A conversion the writer does not know, padded to its width: its flags and width digits may
// run long, so it goes in pieces.
void asItStands(Writer& out, const Conversion& conv, std::string_view s, bool upper) noexcept {
    for (std::size_t k = s.size(); k < conv.width; ++k) out.put(conv.pad == '0' ? "0" : " ", 1);
    for (std::size_t k = 0; k < s.size(); k += kMostOwnText)
        text(out, Conversion{}, s.substr(k, kMostOwnText), upper);
}

// A number conversion of at least `digits` digits (the width when wider), zero-padded after
// the sign unless the flags or the letter (`spaces`) ask for spaces; '-' drops the letter's
// padding but keeps the width's, in spaces.
void padded(Writer& out, const Conversion& conv, std::int64_t v, unsigned digits,
            bool spaces) noexcept {
    const char pad = conv.pad != 0 ? conv.pad : spaces ? '_' : '0';
    const bool negative = v < 0;
    const std::uint64_t u = magnitude(v);
    const unsigned count = digitCount(u);
    const std::size_t length = count + negative;
    const std::size_t want = pad == '-' ? conv.width : std::max<std::size_t>(digits, conv.width);
    const std::size_t padding = want > length ? want - length : 0;
    char* w = out.reserve(padding + length);
    // Spaces go before the sign, zeros after it.
    if (pad != '0') w = fill(w, ' ', padding);
    if (negative) *w++ = '-';
    if (pad == '0') w = fill(w, '0', padding);
    w += count;
    decimalBefore(w, u);
    out.commit(w);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
std::int64_t floorMod(std::int64_t a, std::int64_t b) noexcept { return a - floorDiv(a, b) * b; }

// The year for people: 1066, or 44 B.C.E. for the astronomical -43.
char* yearWithEra(char* w, std::int64_t year, const EraWords& era) noexcept {
    if (year > 0) return number(w, year);
    w = number(w, 1 - year);
    *w++ = ' ';
    const std::string_view word = cut(era.before);
    return copyShort(w, word.data(), word.size());
}

// The two years of a split year: 1731/32, the later by its last two digits when only they
// differ; whole, with their eras, when either is not of the common era.
char* dualYear(char* w, const DayLabels& day) noexcept {
    if (day.otherYear == day.year) return yearWithEra(w, day.year, day.era);
    const std::int64_t a = std::min(day.year, day.otherYear);
    const std::int64_t b = std::max(day.year, day.otherYear);
    if (a <= 0) {
        w = yearWithEra(w, a, day.era);
        *w++ = '/';
        return yearWithEra(w, b, day.era);
    }
    w = number(w, a);
    *w++ = '/';
    return a / 100 == b / 100 ? two(w, static_cast<std::uint32_t>(b % 100)) : number(w, b);
}

std::string_view weekdayName(const DayLabels& day, std::uint32_t wd0, bool abbreviated) noexcept {
    if (day.weekdayNames != nullptr) return cut(day.weekdayNames[wd0 + (abbreviated ? 7 : 0)]);
    return std::string_view(kDayNames[wd0].text, abbreviated ? 3 : kDayLen.of[wd0]);
}

// Whether glibc takes the modifier with the letter; a pair it refuses is written as it stands.
bool modifierFits(char modifier, char letter) noexcept {
    if (modifier == 0) return true;
    const std::string_view fits = modifier == 'E' ? "YCyxunt%" : "CyGgmdejBbhuwUWVnt%";
    return fits.find(letter) != std::string_view::npos;
}

// Writes one conversion; false when the letter is none the writer knows.
bool convert(Writer& w, const Conversion& conv, char letter, const DayLabels& day) noexcept {
    const auto wd0 = [&day] { return civil::weekday0(day.jdn); };  // 0 = Sunday
    const bool upperName = conv.upper || conv.upperNames;
    // The composite letters and the library's own are written whole first, then padded.
    char own[kMostOwnText];
    char* e = own;
    switch (letter) {
        case 'Y':
            return padded(w, conv, day.year, 1, false), true;
        case 'C':
            return padded(w, conv, floorDiv(day.year, 100), 1, false), true;
        case 'y':
            return padded(w, conv, floorMod(day.year, 100), 2, false), true;
        // ISO 8601's week-numbering year and week: those of the proleptic Gregorian calendar
        // in every calendar, as ISO defines them on it.
        case 'G':
            return padded(w, conv, isoWeek(day.jdn).year, 1, false), true;
        case 'g':
            return padded(w, conv, floorMod(isoWeek(day.jdn).year, 100), 2, false), true;
        case 'V':
            return padded(w, conv, isoWeek(day.jdn).week, 2, false), true;
        case 'm':
            return padded(w, conv, day.month, 2, false), true;
        case 'd':
            return padded(w, conv, day.day, 2, false), true;
        case 'e':
            return padded(w, conv, day.day, 2, true), true;
        case 'j':
            return padded(w, conv, day.dayOfYear(day.context, day.jdn), 3, false), true;
        case 'U':
        case 'W': {
            // Weeks from the year's first Sunday (U) or Monday (W); the days before it are week 0.
            const std::int64_t yday = day.dayOfYear(day.context, day.jdn) - 1;
            const std::int64_t back = letter == 'U' ? wd0() : (wd0() + 6) % 7;
            return padded(w, conv, (yday + 7 - back) / 7, 2, false), true;
        }
        case 'u':
            return padded(w, conv, (wd0() + 6) % 7 + 1, 1, false), true;
        case 'w':
            return padded(w, conv, wd0(), 1, false), true;
        case 'J':
            return padded(w, conv, day.jdn, 1, false), true;
        case 'o':
            return padded(w, conv, day.year > 0 ? day.year : 1 - day.year, 1, false), true;
        case 'B':
            return text(w, conv, cut(day.monthName), upperName), true;
        case 'b':
        case 'h':
            return text(w, conv, cut(day.monthAbbr), upperName), true;
        case 'A':
        case 'a':
            return text(w, conv, weekdayName(day, wd0(), letter == 'a'), upperName), true;
        case 'F':
            e = number(e, day.year);
            *e++ = '-';
            e = two(e, day.month);
            *e++ = '-';
            e = two(e, day.day);
            break;
        case 'D':
        case 'x':  // the date of the C locale
            e = two(e, day.month);
            *e++ = '/';
            e = two(e, day.day);
            *e++ = '/';
            e = two(e, static_cast<std::uint32_t>(floorMod(day.year, 100)));
            break;
        case 'L':
            e = yearWithEra(e, day.year, day.era);
            break;
        case 'N': {
            const std::string_view word = cut(day.year > 0 ? day.era.after : day.era.before);
            e = copyShort(e, word.data(), word.size());
            break;
        }
        case 'Q':
            e = dualYear(e, day);
            break;
        case 'n':
            *e++ = '\n';
            break;
        case 't':
            *e++ = '\t';
            break;
        case '%':
            *e++ = '%';
            break;
        default:
            return false;
    }
    text(w, conv, std::string_view(own, static_cast<std::size_t>(e - own)), conv.upper);
    return true;
}

// A conversion of the letters most patterns are made of, without flags, width or modifier but
// for '-' on the day and month, written straight: the pattern characters it took after the '%',
// 0 for any other conversion.
DATELIB_DETAIL_INLINE inline std::size_t plain(Writer& out, const char* q, const char* end,
                                               const DayLabels& day) noexcept {
    if (q == end) return 0;
    const bool unpadded = *q == '-';
    const char letter = unpadded ? (q + 1 != end ? q[1] : '\0') : *q;
    switch (letter) {
        case 'Y':
            if (unpadded || day.year < 0 || day.year > 9999) return 0;
            out.commit(decimal(out.reserve(4), static_cast<std::uint64_t>(day.year)));
            return 1;
        case 'm':
        case 'd': {
            const std::uint32_t v = letter == 'm' ? day.month : day.day;
            if (v > 99) return 0;
            char* w = out.reserve(2);
            if (unpadded && v < 10) {
                *w = static_cast<char>('0' + v);
                out.commit(w + 1);
                return 2;
            }
            std::memcpy(w, kPairs.text + 2 * v, 2);
            out.commit(w + 2);
            return unpadded ? 2 : 1;
        }
        case 'B':
        case 'b':
        case 'A':
        case 'a': {
            if (unpadded) return 0;
            const std::string_view name =
                letter == 'B'   ? cut(day.monthName)
                : letter == 'b' ? cut(day.monthAbbr)
                                : weekdayName(day, civil::weekday0(day.jdn), letter == 'a');
            out.commit(copyShort(out.reserve(name.size()), name.data(), name.size()));
            return 1;
        }
        default:
            return 0;
    }
}

}  // namespace

std::size_t writePattern(char* out, std::size_t size, const DayLabels& day,
                         std::string_view pattern) noexcept {
    char scratch[kScratch];
    Writer out_(out, size, scratch);
    const char* p = pattern.data();
    const char* const end = p + pattern.size();
    while (p != end) {
        // Patterns are short and their literal runs shorter: a byte loop beats a call.
        const char* percent = p;
        while (percent != end && *percent != '%') ++percent;
        if (percent == p + 1) {
            char* w = out_.reserve(1);
            *w = *p;
            out_.commit(w + 1);
        } else if (percent != p) {
            out_.put(p, static_cast<std::size_t>(percent - p));
        }
        if (percent == end) break;
        const char* q = percent + 1;
        // The letters most patterns are made of, without flags, take a short road.
        if (const std::size_t taken = plain(out_, q, end, day); taken != 0) {
            p = q + taken;
            continue;
        }
        Conversion conv;
        for (; q != end; ++q) {
            if (*q == '-' || *q == '_' || *q == '0')
                conv.pad = *q;
            else if (*q == '^')
                conv.upper = true;
            else if (*q == '#')
                conv.upperNames = true;
            else
                break;
        }
        std::uint64_t width = 0;
        for (; q != end && *q >= '0' && *q <= '9'; ++q)
            width = std::min<std::uint64_t>(width * 10 + static_cast<unsigned>(*q - '0'),
                                            kMaxPatternWidth);
        conv.width = static_cast<unsigned>(width);
        char modifier = 0;
        if (q != end && (*q == 'E' || *q == 'O')) modifier = *q++;
        Writer slow = out_;
        if (q == end) {
            // A conversion cut short by the pattern's end is written as it stands.
            asItStands(slow, conv,
                       std::string_view(percent, static_cast<std::size_t>(end - percent)),
                       conv.upper);
            out_ = slow;
            break;
        }
        const char letter = *q++;
        if (!modifierFits(modifier, letter) || !convert(slow, conv, letter, day)) {
            // (glibc takes '#' for %b and %h before it looks at the modifier.)
            const bool upper = conv.upper || (conv.upperNames && (letter == 'b' || letter == 'h'));
            asItStands(slow, conv, std::string_view(percent, static_cast<std::size_t>(q - percent)),
                       upper);
        }
        out_ = slow;
        p = q;
    }
    return out_.finish();
}

std::string writePattern(const DayLabels& day, std::string_view pattern) {
    char buf[256];
    const std::size_t n = writePattern(buf, sizeof buf, day, pattern);
    if (n < sizeof buf) return std::string(buf, n);
    std::string s(n, '\0');
    writePattern(s.data(), n + 1, day, pattern);
    return s;
}

}  // namespace datelib::detail
