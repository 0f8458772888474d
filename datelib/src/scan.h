// The scanner every text reader of the library is built on: character classes, numbers of one
// or two digits, runs of digits, month and weekday names, era words, and a bounded cursor.
//
// Two kinds of text meet here. Date(const char*) reads a zero-terminated text, so its runs stop
// at the first byte of another class (the terminator is of none); the checked readers read a
// view and look at no byte outside it, through Scanner. Both find names in the one table of
// names.h and check fields with the class's own calendar.
#ifndef DATELIB_SRC_SCAN_H
#define DATELIB_SRC_SCAN_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include <datelib/config.h>
#include <datelib/date.h>

#include "names.h"

namespace datelib::detail::scan {

// ---- Character classes, ASCII only: every other byte is of none of them.
constexpr bool isDigit(unsigned char c) noexcept { return static_cast<unsigned>(c - '0') < 10; }
constexpr bool isLetter(unsigned char c) noexcept {
    return static_cast<unsigned char>((c | 0x20) - 'a') < 26;
}
// White space as C's isspace in the "C" locale, and the blanks between the parts of a date.
constexpr bool isSpace(unsigned char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isBlank(unsigned char c) noexcept { return c == ' ' || c == '\t'; }
// Only ASCII letters fold; every other byte compares as it is.
constexpr unsigned char lower(unsigned char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
}

// ---- Numbers.

// One digit or two at p, where p[1] may be read (the text goes on, or ends in a zero there):
// how many, 0 when p[0] is no digit. Two forms, each the faster where the fast paths use it
// (measured side by side on the bench's texts): with a jump on the second digit, the place of
// what follows is a prediction, so that the reads after it start at once, the faster where more
// fields follow (a numeric text's month and day, a day-first text's day); with the count of
// digits as a multiplier and no jump, no misprediction for the day of a name-first text, after
// which only its year follows.
constexpr std::size_t oneOrTwoDigits(const unsigned char* p, std::uint32_t& value) noexcept {
    const std::uint32_t d0 = static_cast<std::uint32_t>(p[0] - '0');
    if (d0 > 9) return 0;
    const std::uint32_t d1 = static_cast<std::uint32_t>(p[1] - '0');
    if (d1 > 9) {
        value = d0;
        return 1;
    }
    value = d0 * 10 + d1;
    return 2;
}
constexpr std::size_t oneOrTwoDigitsNoJump(const unsigned char* p, std::uint32_t& value) noexcept {
    const std::uint32_t d0 = static_cast<std::uint32_t>(p[0] - '0');
    if (d0 > 9) return 0;
    const std::uint32_t d1 = static_cast<std::uint32_t>(p[1] - '0');
    // In arithmetic, not a choice, which the compiler would turn back into a jump.
    const std::uint32_t two = d1 <= 9;
    value = d0 + two * (9 * d0 + d1);
    return 1 + two;
}

// The digits from p on, to the first byte that is none (a terminator included): where they end,
// and their value modulo 2^32.
constexpr const unsigned char* digitsModulo(const unsigned char* p, std::uint32_t& value) noexcept {
    std::uint32_t v = 0;
    for (; isDigit(*p); ++p) v = v * 10u + static_cast<std::uint32_t>(*p - '0');
    value = v;
    return p;
}

// Whether every byte of [p, end) is a digit (nine or fewer, so that the value is exact), and
// their value.
constexpr bool allDigits(const unsigned char* p, const unsigned char* end,
                         std::uint32_t& value) noexcept {
    std::uint32_t v = 0;
    for (; p != end; ++p) {
        const auto d = static_cast<std::uint32_t>(*p - '0');
        if (d > 9) return false;
        v = v * 10 + d;
    }
    value = v;
    return true;
}

// "dddd-dd-dd" at p, ten bytes that must be there: whether the eight are digits and the two
// separators '-', and the three numbers. The ten bytes are read as two words and checked and
// converted in a few steps for all digits at once, not byte by byte.
inline bool isoDigits(const unsigned char* p, std::uint32_t& year, std::uint32_t& month,
                      std::uint32_t& day) noexcept {
    if constexpr (std::endian::native != std::endian::little) {
        std::uint32_t y = 0, m = 0, d = 0;
        if (p[4] != '-' || p[7] != '-' || !allDigits(p, p + 4, y) || !allDigits(p + 5, p + 7, m) ||
            !allDigits(p + 8, p + 10, d))
            return false;
        year = y;
        month = m;
        day = d;
        return true;
    } else {
        std::uint64_t w = 0;  // "yyyy-mm-", byte 0 lowest
        std::uint16_t t = 0;  // "dd"
        std::memcpy(&w, p, sizeof w);
        std::memcpy(&t, p + 8, sizeof t);
        if ((w & 0xFF0000FF00000000u) != 0x2D00002D00000000u) return false;
        // The eight digits in a row, "yyyymmdd", each byte to be '0' to '9': its high half 3,
        // and still 3 after adding 6 to it (no byte carries into the next unless it is above
        // 0xF9, which fails the first test anyway).
        const std::uint64_t x =
            (w & 0xFFFFFFFFu) | (((w >> 40) & 0xFFFFu) << 32) | (std::uint64_t{t} << 48);
        constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
        if ((x & kHigh) != kZeros || ((x + 0x0606060606060606u) & kHigh) != kZeros) return false;
        // Each pair of digits to its value in the pair's low byte: 10 times the first and the
        // second, which follows it in memory and so sits one byte higher.
        const std::uint64_t v = x - kZeros;
        const std::uint64_t pairs = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
        year = static_cast<std::uint32_t>(pairs & 0xFF) * 100 +
               static_cast<std::uint32_t>((pairs >> 16) & 0xFF);
        month = static_cast<std::uint32_t>((pairs >> 32) & 0xFF);
        day = static_cast<std::uint32_t>(pairs >> 48);
        return true;
    }
}

// At most `most` digits of [s + i, s + n) from s[i] on (nine or fewer, so that the value is
// exact): where they end, and their value.
constexpr std::size_t digitsUpTo(const unsigned char* s, std::size_t i, std::size_t n,
                                 std::size_t most, std::uint32_t& value) noexcept {
    const std::size_t at = i;
    std::uint32_t v = 0;
    while (i < n && i - at < most) {
        const auto d = static_cast<std::uint32_t>(s[i] - '0');
        if (d > 9) break;
        v = v * 10 + d;
        ++i;
    }
    value = v;
    return i;
}

// The digits of [p, end) from p on: where they end, and their value held at `cap` at most, so
// that no run wraps (leading zeros count nothing). 32 or 64 bits; cap * 10 + 9 must fit.
template <class U>
constexpr const unsigned char* digitsCapped(const unsigned char* p, const unsigned char* end,
                                            U& value, std::type_identity_t<U> cap) noexcept {
    U v = 0;
    for (; p != end && isDigit(*p); ++p) {
        v = v * 10 + static_cast<U>(*p - '0');
        if (v > cap) v = cap;
    }
    value = v;
    return p;
}

// The letters of [s + i, s + n) from s[i] on: where they end.
constexpr std::size_t lettersFrom(const unsigned char* s, std::size_t i, std::size_t n) noexcept {
    while (i < n && isLetter(s[i])) ++i;
    return i;
}

// ---- Month and weekday names, in any case, through the one table of names.h.

// The month or weekday whose first three letters are p[0..2], in any case; nullptr if none. The
// three bytes must be there.
inline const NameSlot* byFirstThree(const unsigned char* p) noexcept {
    const std::uint32_t key = key3(reinterpret_cast<const char*>(p));
    const NameSlot& s = kNames.slot[slotOf(key)];
    return s.number != 0 && s.key == key ? &s : nullptr;
}

// Whether the word [p, p + n) is the slot's whole name, in any case (its first three letters
// already matched).
constexpr bool restIs(const NameSlot& s, const unsigned char* p, std::size_t n) noexcept {
    if (n != s.length) return false;
    for (std::size_t k = 3; k < n; ++k)  // a name's letters after its first are lower case
        if ((p[k] | 0x20) != static_cast<unsigned char>(s.name[k])) return false;
    return true;
}

// How much of a name a word must give.
enum class NameForm : std::uint8_t {
    whole,           // the whole name: "July"
    wholeOrThree,    // the whole name or its first three letters: "July", "Jul"
    firstThreeOnly,  // a word of three letters or more whose first three are the name's: "Julius"
};

// The month or weekday the word [p, p + n) names in the given form; nullptr if none.
DATELIB_DETAIL_INLINE inline const NameSlot* findName(const unsigned char* p, std::size_t n,
                                                      NameForm form) noexcept {
    if (n < 3) return nullptr;
    const NameSlot* s = byFirstThree(p);
    if (s == nullptr || form == NameForm::firstThreeOnly) return s;
    if (n == 3 && form == NameForm::wholeOrThree) return s;
    return restIs(*s, p, n) ? s : nullptr;
}

// The month (1 to 12) the word names in the given form, 0 if it names none. Out of line, so that
// a fast path that calls it keeps its registers, and a copy in each source, so that the compiler
// sees which registers the call leaves alone.
DATELIB_DETAIL_NOINLINE static inline unsigned findMonth(const unsigned char* p, std::size_t n,
                                                         NameForm form) noexcept {
    const NameSlot* s = findName(p, n, form);
    return s != nullptr && !s->weekday ? s->number : 0;
}

// The index in `names` of the name the word [p, p + n) gives in the given form, ASCII letters in
// any case; names.size() if none. For labels the table above does not hold, such as another
// calendar's months: a short list read in order, the first match winning.
inline std::size_t findIn(const unsigned char* p, std::size_t n,
                          std::span<const std::string_view> names, NameForm form) noexcept {
    const auto sameFolded = [p](std::string_view name, std::size_t k) {
        for (std::size_t i = 0; i < k; ++i)
            if (lower(p[i]) != lower(static_cast<unsigned char>(name[i]))) return false;
        return true;
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        const bool whole = n == name.size() && sameFolded(name, n);
        const bool three =
            n >= 3 && name.size() >= 3 && sameFolded(name, 3) &&
            (form == NameForm::firstThreeOnly || (form == NameForm::wholeOrThree && n == 3));
        if (whole || three) return i;
    }
    return names.size();
}

// ---- Era words.
enum class Era : std::uint8_t { none, ce, bce };

// The era the word [p, p + n) is, in any case: B.C.E., BCE, B.C. and BC before the common era,
// C.E., CE, A.D. and AD in it; Era::none for any other word.
Era eraOf(const unsigned char* p, std::size_t n) noexcept;

// ---- The field check.

// Whether month (1 to 12), day and year are a day of the class's calendar: Julian leap years
// before 1582, and no October 5 to 14, 1582. The year's own range is the caller's to check.
// Inline wherever it is used: a call would spill the fields a fast path holds in registers.
DATELIB_DETAIL_INLINE constexpr ParseError checkFields(unsigned month, unsigned day,
                                                       int year) noexcept {
    if (day < 1 || day > days_in_month(month, year)) return ParseError::day_not_in_month;
    if (is_dropped_day(month, day, year)) return ParseError::dropped_day;
    return ParseError::none;
}

// The years of the range as the class's forms write them, without a sign: to 4713 before the
// common era, to 32767 in it.
inline constexpr std::uint32_t kLastBceYear = static_cast<std::uint32_t>(-kFirstDateYear);
inline constexpr std::uint32_t kLastCeYear = static_cast<std::uint32_t>(kLastDateYear);
// A run of year digits held at this (digitsCapped) is past both.
inline constexpr std::uint32_t kYearCap = 99999;

// ---- A bounded cursor over a view: it holds a position and an end and reads no byte outside.
class Scanner {
  public:
    Scanner(const unsigned char* begin, std::size_t at, std::size_t end) noexcept
        : s_(begin), i_(at), end_(end) {}

    bool atEnd() const noexcept { return i_ == end_; }
    std::size_t pos() const noexcept { return i_; }
    // The byte here; only where !atEnd().
    unsigned char peek() const noexcept { return s_[i_]; }
    // The byte k past here, or 0 past the end, which no reader takes for a byte of its forms.
    unsigned char next(std::size_t k = 0) const noexcept { return k < end_ - i_ ? s_[i_ + k] : 0; }
    // How many bytes are left.
    std::size_t left() const noexcept { return end_ - i_; }
    bool at(unsigned char c) const noexcept { return i_ != end_ && s_[i_] == c; }
    bool take(unsigned char c) noexcept {
        if (!at(c)) return false;
        ++i_;
        return true;
    }
    const unsigned char* from(std::size_t at) const noexcept { return s_ + at; }
    // Steps over n bytes, which the caller has looked at; only where n bytes are left.
    void skip(std::size_t n) noexcept { i_ += n; }

    // The runs below step a local position and store it once: the text's bytes may alias the
    // scanner, so a position in the object would go back to memory at every byte.

    // A run of the byte c; its length.
    std::size_t runOf(unsigned char c) noexcept {
        return run([c](unsigned char b) { return b == c; });
    }
    // A run up to the byte c or the end; its length.
    std::size_t runUpTo(unsigned char c) noexcept {
        return run([c](unsigned char b) { return b != c; });
    }

    // Skips one or more blanks; false if there is none here.
    bool blanks() noexcept { return run(isBlank) != 0; }
    // Skips any white space, none included.
    void spaces() noexcept { run(isSpace); }
    // A run of letters; its length.
    std::size_t letters() noexcept {
        const std::size_t start = i_;
        i_ = lettersFrom(s_, start, end_);
        return i_ - start;
    }
    // A run of bytes up to the next blank; its length.
    std::size_t word() noexcept {
        return run([](unsigned char c) { return !isBlank(c); });
    }

    // A run of digits: its length, and its value held at `cap` at most (32 or 64 bits).
    template <class U>
    std::size_t digits(U& value, std::type_identity_t<U> cap) noexcept {
        const std::size_t start = i_;
        i_ = static_cast<std::size_t>(digitsCapped(s_ + start, s_ + end_, value, cap) - s_);
        return i_ - start;
    }

    // A month or a day: one digit or two, and no third.
    bool small(std::uint32_t& value) noexcept {
        std::uint32_t v = 0;
        const std::size_t start = i_;
        const std::size_t n =
            static_cast<std::size_t>(digitsCapped(s_ + start, s_ + end_, v, 99) - (s_ + start));
        if (n == 0 || n > 2) return false;
        i_ = start + n;
        value = v;
        return true;
    }

    // A name in the given form: the month or weekday of the letters here, nullptr if none; the
    // letters are taken either way.
    const NameSlot* name(NameForm form) noexcept {
        const std::size_t at = i_;
        return findName(s_ + at, letters(), form);
    }

  private:
    template <class Class>
    std::size_t run(Class inClass) noexcept {
        const std::size_t start = i_;
        std::size_t i = start;
        while (i != end_ && inClass(s_[i])) ++i;
        i_ = i;
        return i - start;
    }

    const unsigned char* s_;
    std::size_t i_;
    std::size_t end_;
};

}  // namespace datelib::detail::scan

#endif  // DATELIB_SRC_SCAN_H
