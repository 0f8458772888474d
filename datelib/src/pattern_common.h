// The road most texts take through the pattern reader: the letters most patterns are made of
// read with a bare cursor into a year, a month and a day, no other field and no report. It is
// inline in its one caller, Calendar::parse; anything it does not take, the full reader of
// pattern.h reads from the start.
#ifndef DATELIB_SRC_PATTERN_COMMON_H
#define DATELIB_SRC_PATTERN_COMMON_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <datelib/config.h>

#include "names.h"
#include "scan.h"

namespace datelib::detail {

// A year, a month and a day, and the weekday if the text named one, as the letters most
// patterns are made of give them.
struct CommonFields {
    std::int64_t year = 0;  // astronomical
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    std::uint32_t weekday0 = kNoWeekday;  // 0 = Sunday
    static constexpr std::uint32_t kNoWeekday = 7;
};

namespace common {

using Byte = const unsigned char*;

// Spaces, then at most `most` digits (a sign is not taken): where they end, nullptr for none.
DATELIB_DETAIL_INLINE inline Byte digitsAfterSpaces(Byte s, Byte end, std::size_t most,
                                                    std::int64_t& value) noexcept {
    while (s != end && scan::isSpace(*s)) ++s;
    // Most years are four digits and no fifth: one word checked and summed at once.
    if (std::endian::native == std::endian::little && most >= 4 && end - s >= 4) {
        std::uint32_t w = 0;
        std::memcpy(&w, s, 4);
        const std::uint32_t d = w - 0x30303030u;  // each byte's digit, if it is one
        const bool four =
            ((w & 0xF0F0F0F0u) | ((w + 0x06060606u) & 0xF0F0F0F0u) >> 4) == 0x33333333u;
        if (four && (most == 4 || end - s == 4 || !scan::isDigit(s[4]))) {
            // The first byte, the lowest, is the thousands.
            const std::uint32_t pairs = (d & 0x00FF00FFu) * 10 + ((d >> 8) & 0x00FF00FFu);
            value = (pairs & 0xFFFFu) * 100 + (pairs >> 16);
            return s + 4;
        }
    }
    const Byte stop = static_cast<std::size_t>(end - s) > most ? s + most : end;
    std::int64_t v = 0;
    Byte p = s;
    for (; p != stop && scan::isDigit(*p); ++p) v = v * 10 + (*p - '0');
    value = v;
    return p == s ? nullptr : p;
}

// A month or a day: spaces, then one digit or two.
DATELIB_DETAIL_INLINE inline Byte smallAfterSpaces(Byte s, Byte end,
                                                   std::uint32_t& value) noexcept {
    while (s != end && scan::isSpace(*s)) ++s;
    if (end - s >= 2) {
        const std::size_t n = scan::oneOrTwoDigits(s, value);
        return n == 0 ? nullptr : s + n;
    }
    if (s == end || !scan::isDigit(*s)) return nullptr;
    value = static_cast<std::uint32_t>(*s - '0');
    return s + 1;
}

// An English month or weekday name, full or by its first three letters, the longer where both
// fit: where it ends, nullptr for none; its number (1 = January, 1 = Sunday).
DATELIB_DETAIL_INLINE inline Byte englishName(Byte s, Byte end, bool weekday,
                                              std::uint32_t& number) noexcept {
    if (end - s < 3) return nullptr;
    const NameSlot* slot = scan::byFirstThree(s);
    if (slot == nullptr || slot->weekday != weekday) return nullptr;
    number = slot->number;
    const std::size_t n = slot->length;
    return static_cast<std::size_t>(end - s) >= n && scan::restIs(*slot, s, n) ? s + n : s + 3;
}

// A number of the common road: the year's digits or a month's or day's one or two.
DATELIB_DETAIL_INLINE inline Byte numberField(char letter, Byte s, Byte end,
                                              CommonFields& f) noexcept {
    if (letter == 'Y') return digitsAfterSpaces(s, end, 11, f.year);
    std::uint32_t v = 0;
    s = smallAfterSpaces(s, end, v);
    (letter == 'm' ? f.month : f.day) = v;
    return s;
}

// Whether the pattern is three numbers, %Y, %m and %d each once in any order, between two
// separator bytes ("%Y-%m-%d", "%d.%m.%Y"): the shape of most numeric patterns, which is then
// read as a fixed sequence rather than letter by letter.
DATELIB_DETAIL_INLINE inline bool numericShape(const char* p, std::size_t n) noexcept {
    if (n != 8 || p[0] != '%' || p[3] != '%' || p[6] != '%') return false;
    const auto bit = [](char c) -> unsigned {
        return c == 'Y' ? 1 : c == 'm' ? 2 : c == 'd' ? 4 : 8;
    };
    const auto separator = [](char c) {
        return c != '%' && !scan::isSpace(static_cast<unsigned char>(c));
    };
    return (bit(p[1]) | bit(p[4]) | bit(p[7])) == 7 && separator(p[2]) && separator(p[5]);
}

// Whether the eight bytes of w are all digits.
constexpr bool eightDigits(std::uint64_t w) noexcept {
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
    return ((w & kHigh) | ((w + 0x0606060606060606u) & kHigh) >> 4) == 0x3333333333333333u;
}

// The year-first shape in its full width, "1991-07-13": ten bytes checked and summed as two
// words rather than field by field. False for any other text, which the field by field reading
// below then takes.
DATELIB_DETAIL_INLINE inline bool readFullWidth(Byte s, Byte end, const char* p,
                                                CommonFields& f) noexcept {
    if (std::endian::native != std::endian::little || end - s != 10 || p[1] != 'Y' || p[4] != 'm' ||
        p[7] != 'd' || s[4] != static_cast<unsigned char>(p[2]) ||
        s[7] != static_cast<unsigned char>(p[5]))
        return false;
    std::uint64_t w = 0;
    std::memcpy(&w, s, 8);
    // The separators at bytes 4 and 7 read as zeros for the check.
    constexpr std::uint64_t kSeparators = 0xFF0000FF00000000u;
    const std::uint64_t digits = (w & ~kSeparators) | (0x3000003000000000u);
    const std::uint32_t d8 = static_cast<std::uint32_t>(s[8] - '0');
    const std::uint32_t d9 = static_cast<std::uint32_t>(s[9] - '0');
    if (!eightDigits(digits) || d8 > 9 || d9 > 9) return false;
    const std::uint64_t d = w ^ 0x3030303030303030u;  // byte k: the digit at k (the first lowest)
    const auto at = [d](unsigned k) { return static_cast<std::uint32_t>((d >> (8 * k)) & 0xFF); };
    f.year = ((at(0) * 10 + at(1)) * 10 + at(2)) * 10 + at(3);
    f.month = at(5) * 10 + at(6);
    f.day = d8 * 10 + d9;
    return true;
}

DATELIB_DETAIL_INLINE inline bool readNumericShape(Byte s, Byte end, const char* p,
                                                   CommonFields& f) noexcept {
    if (readFullWidth(s, end, p, f)) return true;
    s = numberField(p[1], s, end, f);
    if (s == nullptr || s == end || *s++ != static_cast<unsigned char>(p[2])) return false;
    s = numberField(p[4], s, end, f);
    if (s == nullptr || s == end || *s++ != static_cast<unsigned char>(p[5])) return false;
    s = numberField(p[7], s, end, f);
    if (s == nullptr) return false;
    while (s != end && scan::isSpace(*s)) ++s;
    return s == end;
}

}  // namespace common

// The road most texts take: `text` read by a pattern of the letters %Y %m %d %e %F %B %b %h
// %A %a %% (flags allowed, no width or modifier), literal bytes and white space, with the
// English names. True only when the pattern names a year, a month and a day and the text is
// read whole, exactly as readPattern reads it; false for any other pattern, and for a text
// with a sign or an error, which readPattern then reads from the start and reports on.
DATELIB_DETAIL_INLINE inline bool readCommonPattern(std::string_view text, std::string_view pattern,
                                                    CommonFields& f) noexcept {
    using namespace common;
    Byte s = reinterpret_cast<Byte>(text.data());
    const Byte end = s + text.size();
    const char* p = pattern.data();
    const char* const stop = p + pattern.size();
    if (numericShape(p, pattern.size())) return readNumericShape(s, end, p, f);
    bool year = false, month = false, day = false;
    while (p != stop) {
        const char c = *p++;
        if (c != '%') {
            if (scan::isSpace(static_cast<unsigned char>(c))) {
                while (s != end && scan::isSpace(*s)) ++s;
                continue;
            }
            if (s == end || *s != static_cast<unsigned char>(c)) return false;
            ++s;
            continue;
        }
        while (p != stop && (*p == '-' || *p == '_' || *p == '0' || *p == '^' || *p == '#')) ++p;
        if (p == stop) return false;
        const char letter = *p++;
        if (letter == 'Y') {
            // Four digits where a conversion follows straight on, as the full reader takes.
            s = digitsAfterSpaces(s, end, p != stop && *p == '%' ? 4 : 11, f.year);
            year = true;
        } else if (letter == 'm') {
            s = smallAfterSpaces(s, end, f.month);
            month = true;
        } else if (letter == 'd' || letter == 'e') {
            s = smallAfterSpaces(s, end, f.day);
            day = true;
        } else if (letter == 'B' || letter == 'b' || letter == 'h') {
            s = englishName(s, end, false, f.month);
            month = true;
        } else if (letter == 'A' || letter == 'a') {
            s = englishName(s, end, true, f.weekday0);
            if (s != nullptr) --f.weekday0;
        } else if (letter == 'F') {
            s = digitsAfterSpaces(s, end, 11, f.year);
            if (s == nullptr || s == end || *s++ != '-') return false;
            s = smallAfterSpaces(s, end, f.month);
            if (s == nullptr || s == end || *s++ != '-') return false;
            s = smallAfterSpaces(s, end, f.day);
            year = month = day = true;
        } else if (letter == '%' && s != end && *s == '%') {
            ++s;
        } else {
            return false;
        }
        if (s == nullptr) return false;
    }
    while (s != end && scan::isSpace(*s)) ++s;
    return s == end && year && month && day;
}

}  // namespace datelib::detail

#endif  // DATELIB_SRC_PATTERN_COMMON_H
