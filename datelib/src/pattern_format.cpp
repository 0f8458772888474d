// The pattern writer. Letters, flags and widths follow glibc's strftime: a conversion is '%',
// flags ('-' no padding, '_' spaces, '0' zeros, '^' and '#' upper case), a width, an E or O
// modifier, and a letter. Whatever is not a conversion the writer knows is written as it stands.
//
// Every piece is written with a bare cursor: into the caller's buffer where it has room for the
// piece's whole length, known before it is written, else into scratch space from which what fits
// is copied. Only a text cut short takes the second road.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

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
    // Counts the first n characters as written: they are in the buffer already (n <= size - 1).
    void written(std::size_t n) noexcept { length_ = n; }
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

// A number a letter writes: its value, the digits it is padded to, and whether with spaces.
struct Number {
    std::int64_t value;
    unsigned digits;
    bool spaces = false;
};

// The number of a number letter, none for any other letter.
std::optional<Number> numberOf(char letter, const DayLabels& day) noexcept {
    const auto wd0 = [&day] { return civil::weekday0(day.jdn); };  // 0 = Sunday
    switch (letter) {
        case 'Y':
            return Number{day.year, 1};
        case 'C':
            return Number{floorDiv(day.year, 100), 1};
        case 'y':
            return Number{floorMod(day.year, 100), 2};
        // ISO 8601's week-numbering year and week: those of the proleptic Gregorian calendar
        // in every calendar, as ISO defines them on it.
        case 'G':
            return Number{isoWeek(day.jdn).year, 1};
        case 'g':
            return Number{floorMod(isoWeek(day.jdn).year, 100), 2};
        case 'V':
            return Number{isoWeek(day.jdn).week, 2};
        case 'm':
            return Number{day.month, 2};
        case 'd':
            return Number{day.day, 2};
        case 'e':
            return Number{day.day, 2, true};
        case 'j':
            return Number{day.dayOfYear(day.context, day.jdn), 3};
        case 'U':
        case 'W': {
            // Weeks from the year's first Sunday (U) or Monday (W); the days before it are week 0.
            const std::int64_t yday = day.dayOfYear(day.context, day.jdn) - 1;
            const std::int64_t back = letter == 'U' ? wd0() : (wd0() + 6) % 7;
            return Number{(yday + 7 - back) / 7, 2};
        }
        case 'u':
            return Number{(wd0() + 6) % 7 + 1, 1};
        case 'w':
            return Number{wd0(), 1};
        case 'J':
            return Number{day.jdn, 1};
        case 'o':
            return Number{day.year > 0 ? day.year : 1 - day.year, 1};
        default:
            return std::nullopt;
    }
}

// The text of a letter written whole before it is padded, the composite ones and the library's
// own, from `e` on: where it ends, nullptr for any other letter.
char* ownText(char* e, char letter, const DayLabels& day) noexcept {
    switch (letter) {
        case 'F':
            e = number(e, day.year);
            *e++ = '-';
            e = two(e, day.month);
            *e++ = '-';
            return two(e, day.day);
        case 'D':
        case 'x':  // the date of the C locale
            e = two(e, day.month);
            *e++ = '/';
            e = two(e, day.day);
            *e++ = '/';
            return two(e, static_cast<std::uint32_t>(floorMod(day.year, 100)));
        case 'L':
            return yearWithEra(e, day.year, day.era);
        case 'N': {
            const std::string_view word = cut(day.year > 0 ? day.era.after : day.era.before);
            return copyShort(e, word.data(), word.size());
        }
        case 'Q':
            return dualYear(e, day);
        case 'n':
            *e = '\n';
            return e + 1;
        case 't':
            *e = '\t';
            return e + 1;
        case '%':
            *e = '%';
            return e + 1;
        default:
            return nullptr;
    }
}

// Writes one conversion; false when the letter is none the writer knows.
bool convert(Writer& w, const Conversion& conv, char letter, const DayLabels& day) noexcept {
    if (const std::optional<Number> n = numberOf(letter, day)) {
        padded(w, conv, n->value, n->digits, n->spaces);
        return true;
    }
    const bool upperName = conv.upper || conv.upperNames;
    switch (letter) {
        case 'B':
            return text(w, conv, cut(day.monthName), upperName), true;
        case 'b':
        case 'h':
            return text(w, conv, cut(day.monthAbbr), upperName), true;
        case 'A':
        case 'a':
            return text(w, conv, weekdayName(day, civil::weekday0(day.jdn), letter == 'a'),
                        upperName),
                   true;
        default:
            break;
    }
    char own[kMostOwnText];
    const char* e = ownText(own, letter, day);
    if (e == nullptr) return false;
    text(w, conv, std::string_view(own, static_cast<std::size_t>(e - own)), conv.upper);
    return true;
}

// Whether a name may be copied as 16 bytes: it is one of names.h's English names, each of which
// sits in 16 bytes of its own.
inline bool paddedName(const char* name) noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(name);
    const auto days = reinterpret_cast<std::uintptr_t>(kDayNames);
    const auto months = reinterpret_cast<std::uintptr_t>(kMonthNames);
    return (at - days < sizeof kDayNames && (at - days) % sizeof(Name) == 0) ||
           (at - months < sizeof kMonthNames && (at - months) % sizeof(Name) == 0);
}

// A cursor with room for what plain() writes through it: a name copied whole, or any shorter.
struct Unchecked {
    char* w;
    char* reserve(std::size_t) const noexcept { return w; }
    void commit(char* end) noexcept { w = end; }
};
// The most plain() writes through an Unchecked cursor.
constexpr std::size_t kMostPlain = sizeof(Name);

// A name written straight: as one 16-byte copy where the name allows it, the cursor then moved
// on by its length (names come in every length, and a copy chosen by length would jump at
// random), else byte by byte. False, with nothing written, for a name longer than an Unchecked
// cursor takes.
template <typename Out>
inline bool writeName(Out& out, std::string_view name) noexcept {
    if (paddedName(name.data())) {
        char* w = out.reserve(sizeof(Name));
        std::memcpy(w, name.data(), sizeof(Name));
        out.commit(w + name.size());
        return true;
    }
    if (std::is_same_v<Out, Unchecked> && name.size() > kMostPlain) return false;
    out.commit(copyShort(out.reserve(name.size()), name.data(), name.size()));
    return true;
}

// The letters most patterns are made of, by what plain() writes for them.
enum Plain : std::uint8_t {
    kOther,
    kMonth,
    kDay,
    kYear,
    kMonthName,
    kMonthAbbr,
    kDayName,
    kDayAbbr
};
struct PlainLetters {
    Plain of[128] = {};
    constexpr PlainLetters() noexcept {
        for (const auto& [letter, kind] :
             {std::pair{'m', kMonth}, std::pair{'d', kDay}, std::pair{'Y', kYear},
              std::pair{'B', kMonthName}, std::pair{'b', kMonthAbbr}, std::pair{'h', kMonthAbbr},
              std::pair{'A', kDayName}, std::pair{'a', kDayAbbr}})
            of[static_cast<unsigned char>(letter)] = kind;
    }
};
inline constexpr PlainLetters kPlain;

// A conversion of the letters most patterns are made of, without flags, width or modifier but
// for '-' on the day and month, written straight: the pattern characters it took after the '%',
// 0 for any other conversion. (Told apart by a table and a few tests rather than a switch,
// which the compiler makes a jump through a table that costs more than the conversion.)
template <typename Out>
DATELIB_DETAIL_INLINE inline std::size_t plain(Out& out, const char* q, const char* end,
                                               const DayLabels& day) noexcept {
    if (q == end) return 0;
    const bool unpadded = *q == '-';
    if (unpadded && q + 1 == end) return 0;
    const auto letter = static_cast<unsigned char>(q[unpadded]);
    const Plain kind = letter < 128 ? kPlain.of[letter] : kOther;
    if (kind == kOther) return 0;
    if (kind <= kDay) {
        const std::uint32_t v = kind == kMonth ? day.month : day.day;
        if (v > 99) return 0;
        // Both digits written; '-' keeps the first only for a number of two, the cursor moved
        // on by one or two without a jump.
        const char* pair = kPairs.text + 2 * v;
        const bool one = unpadded && v < 10;
        char* w = out.reserve(2);
        w[0] = one ? pair[1] : pair[0];
        w[1] = pair[1];
        out.commit(w + 2 - one);
        return 1 + unpadded;
    }
    if (unpadded) return 0;
    if (kind == kYear) {
        if (day.year < 1000 || day.year > 9999) return 0;
        const auto y = static_cast<std::uint32_t>(day.year);
        char* w = out.reserve(4);
        std::memcpy(w, kPairs.text + 2 * (y / 100), 2);
        std::memcpy(w + 2, kPairs.text + 2 * (y % 100), 2);
        out.commit(w + 4);
        return 1;
    }
    const std::string_view name =
        kind == kMonthName   ? cut(day.monthName)
        : kind == kMonthAbbr ? cut(day.monthAbbr)
                             : weekdayName(day, civil::weekday0(day.jdn), kind == kDayAbbr);
    return writeName(out, name) ? 1 : 0;
}

// Any other conversion, from its '%' on: its flags, width and modifier read, then written by
// convert(), or as it stands where the letter is none the writer knows. Where the pattern goes
// on after it.
DATELIB_DETAIL_NOINLINE const char* conversion(Writer& out, const char* percent, const char* end,
                                               const DayLabels& day) noexcept {
    const char* q = percent + 1;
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
        width =
            std::min<std::uint64_t>(width * 10 + static_cast<unsigned>(*q - '0'), kMaxPatternWidth);
    conv.width = static_cast<unsigned>(width);
    char modifier = 0;
    if (q != end && (*q == 'E' || *q == 'O')) modifier = *q++;
    if (q == end) {
        // A conversion cut short by the pattern's end is written as it stands.
        asItStands(out, conv, std::string_view(percent, static_cast<std::size_t>(end - percent)),
                   conv.upper);
        return end;
    }
    const char letter = *q++;
    if (!modifierFits(modifier, letter) || !convert(out, conv, letter, day)) {
        // (glibc takes '#' for %b and %h before it looks at the modifier.)
        const bool upper = conv.upper || (conv.upperNames && (letter == 'b' || letter == 'h'));
        asItStands(out, conv, std::string_view(percent, static_cast<std::size_t>(q - percent)),
                   upper);
    }
    return q;
}

// Patterns of up to this many bytes write their end, past the room for the common letters'
// most, first into a buffer of this many, which holds anything their common letters write: a
// byte for a literal byte, at most kMostPlain for a conversion of two pattern bytes or more.
constexpr std::size_t kShortPattern = 32;
constexpr std::size_t kShortText = kShortPattern / 2 * kMostPlain;

// The general road: the caller's buffer holds `direct` bytes already and `done` holds the
// `doneSize` that follow them, the text of the pattern before p; then the rest of the pattern,
// as snprintf writes.
DATELIB_DETAIL_NOINLINE std::size_t writeFrom(char* out, std::size_t size, const DayLabels& day,
                                              std::size_t direct, const char* done,
                                              std::size_t doneSize, const char* p,
                                              const char* end) noexcept {
    char scratch[kScratch];
    Writer out_(out, size, scratch);
    out_.written(direct);
    out_.put(done, doneSize);
    while (p != end) {
        // Patterns are short and their literal runs shorter: a byte at a time beats a call.
        if (*p != '%') {
            char* w = out_.reserve(1);
            *w = *p++;
            out_.commit(w + 1);
            continue;
        }
        // The letters most patterns are made of, without flags, take a short road.
        if (const std::size_t taken = plain(out_, p + 1, end, day); taken != 0) {
            p += 1 + taken;
            continue;
        }
        Writer slow = out_;
        p = conversion(slow, p, end, day);
        out_ = slow;
    }
    return out_.finish();
}

// The common letters and literal bytes from p on, written unchecked through w while `room`
// says the cursor has room for the most one writes: where the pattern stopped (at its end,
// short of room, or at another conversion).
template <typename Room>
DATELIB_DETAIL_INLINE inline const char* writeCommon(Unchecked& w, Room room, const char* p,
                                                     const char* end,
                                                     const DayLabels& day) noexcept {
    while (p != end && room(w.w)) {
        if (*p != '%') {
            *w.w++ = *p++;
            continue;
        }
        const std::size_t taken = plain(w, p + 1, end, day);
        if (taken == 0) break;
        p += 1 + taken;
    }
    return p;
}

}  // namespace

std::size_t writePattern(char* out, std::size_t size, const DayLabels& day,
                         std::string_view pattern) noexcept {
    const char* p = pattern.data();
    const char* const end = p + pattern.size();
    // Straight into the caller's buffer, no room checked, while a common letter's most fits.
    std::size_t direct = 0;
    if (size > kMostPlain) {
        Unchecked w{out};
        char* const last = out + (size - 1 - kMostPlain);
        p = writeCommon(
            w, [last](const char* at) { return at <= last; }, p, end, day);
        direct = static_cast<std::size_t>(w.w - out);
        if (p == end) {
            *w.w = '\0';
            return direct;
        }
    }
    if (static_cast<std::size_t>(end - p) > kShortPattern)
        return writeFrom(out, size, day, direct, nullptr, 0, p, end);
    // The rest of a short pattern into a buffer that holds all its common letters can write,
    // then copied out as far as it fits; the first other conversion hands what is written, and
    // the rest, to the general road.
    char text[kShortText];
    Unchecked w{text};
    p = writeCommon(
        w, [](const char*) { return true; }, p, end, day);
    const auto n = static_cast<std::size_t>(w.w - text);
    if (p != end) return writeFrom(out, size, day, direct, text, n, p, end);
    if (size == 0) return n;
    const std::size_t kept = std::min(n, size - 1 - direct);
    // (Byte by byte: a wider load of bytes just stored one or two at a time would wait for them
    // all, and the end of a text is a few bytes.)
    for (std::size_t k = 0; k < kept; ++k) out[direct + k] = text[k];
    out[direct + kept] = '\0';
    return direct + n;
}

std::size_t writeNumericShape(char* out, std::int32_t year, std::uint32_t month, std::uint32_t day,
                              const char* pattern) noexcept {
    // Three numbers at pattern bytes 1, 4 and 7, each two digits but the year's four, with the
    // separators at bytes 2 and 5 between them.
    const auto y = static_cast<std::uint32_t>(year);
    char* w = out;
    for (std::size_t k = 0; k < 3; ++k) {
        const char letter = pattern[1 + 3 * k];
        if (letter == 'Y') {
            std::memcpy(w, kPairs.text + 2 * (y / 100), 2);
            std::memcpy(w + 2, kPairs.text + 2 * (y % 100), 2);
            w += 4;
        } else {
            std::memcpy(w, kPairs.text + 2 * (letter == 'm' ? month : day), 2);
            w += 2;
        }
        if (k < 2) *w++ = pattern[2 + 3 * k];
    }
    *w = '\0';
    return kNumericShapeText;
}

namespace {

// A literal run of one or two bytes at p, up to a '%': its length, 0 for none.
std::size_t literalRun(std::string_view p, std::size_t at, char (&run)[2]) noexcept {
    std::size_t n = 0;
    while (at + n < p.size() && p[at + n] != '%' && n < 2) run[n] = p[at + n], ++n;
    return at + n < p.size() && p[at + n] == '%' ? n : 0;
}

}  // namespace

bool wordsShape(std::string_view p, WordsShape& s) noexcept {
    std::size_t at = 0;
    // The letter of a conversion at `at` if it is one of two (no flags), else 0.
    const auto letter = [&p, &at](char a, char b) -> char {
        if (at + 1 >= p.size() || p[at] != '%' || (p[at + 1] != a && p[at + 1] != b)) return 0;
        at += 2;
        return p[at - 1];
    };
    const auto run = [&p, &at, &s](std::size_t k) {
        s.runLength[k] = static_cast<std::uint8_t>(literalRun(p, at, s.runs[k]));
        at += s.runLength[k];
        return s.runLength[k] != 0;
    };
    if (const char w = letter('A', 'a'); w != 0) {
        s.weekday = true;
        s.weekdayAbbr = w == 'a';
        if (!run(0)) return false;
    }
    char m = letter('B', 'b');
    if (m == 0) m = letter('h', 'h');
    if (m == 0 || !run(1)) return false;
    s.monthAbbr = m != 'B';
    if (at + 2 < p.size() && p[at] == '%' && p[at + 1] == '-' && p[at + 2] == 'd') {
        s.dayPad = '-';
        at += 3;
    } else if (const char d = letter('d', 'e'); d != 0) {
        s.dayPad = d == 'd' ? '0' : ' ';
    } else {
        return false;
    }
    return run(2) && letter('Y', 'Y') != 0 && at == p.size();
}

std::size_t writeWordsShape(char* out, const WordsShape& s, std::int32_t year, std::uint32_t month,
                            std::uint32_t day, std::uint32_t weekday0) noexcept {
    // Every piece stored whole: a name as its 16 bytes, a run as its two, the day as two digits,
    // the cursor then moved on by what each is.
    char* w = out;
    const auto put = [&w](const char* from, std::size_t stored, std::size_t length) {
        std::memcpy(w, from, stored);
        w += length;
    };
    if (s.weekday) {
        put(kDayNames[weekday0].text, sizeof(Name), s.weekdayAbbr ? 3 : kDayLen.of[weekday0]);
        put(s.runs[0], 2, s.runLength[0]);
    }
    put(kMonthNames[month - 1].text, sizeof(Name), s.monthAbbr ? 3 : kMonthLen.of[month - 1]);
    put(s.runs[1], 2, s.runLength[1]);
    const char* pair = kPairs.text + 2 * day;
    const bool one = day < 10 && s.dayPad != '0';
    w[0] = one && s.dayPad == ' ' ? ' ' : pair[0];
    w[s.dayPad == '-' && one ? 0 : 1] = pair[1];
    w += s.dayPad == '-' && one ? 1 : 2;
    put(s.runs[2], 2, s.runLength[2]);
    const auto y = static_cast<std::uint32_t>(year);
    put(kPairs.text + 2 * (y / 100), 2, 2);
    put(kPairs.text + 2 * (y % 100), 2, 2);
    *w = '\0';
    return static_cast<std::size_t>(w - out);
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
