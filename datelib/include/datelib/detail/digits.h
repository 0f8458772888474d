// Internal helper of datelib: the one writer of integers as decimal text, which the library's
// text forms and the tool share. Not part of the library's interface; it may change in any
// release.
//
// Digits are written two at a time from a table of the hundred pairs, into a buffer the caller
// has sized: a 64-bit magnitude has at most 20 digits. Nothing is allocated.
#ifndef DATELIB_DETAIL_DIGITS_H
#define DATELIB_DETAIL_DIGITS_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace datelib::detail {

// "00" to "99" in a row, so that two digits are one 2-byte copy.
struct DigitPairs {
    char text[201];
    constexpr DigitPairs() noexcept : text{} {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
inline constexpr DigitPairs kPairs;

// The most digits a 64-bit magnitude has, and a sign.
inline constexpr unsigned kMostDecimalText = 21;

// The magnitude of v, the most negative value's included.
constexpr std::uint64_t magnitude(std::int64_t v) noexcept {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Every writer takes an unsigned type of 32 or 64 bits, and writes 32-bit values with 32-bit
// steps alone: a 64-bit division is slow on some targets, and their code is twice the size of
// the 32-bit steps, which the text forms keep inline.
template <class U>
concept Magnitude = std::is_same_v<U, std::uint32_t> || std::is_same_v<U, std::uint64_t>;

// The number of decimal digits of u (1 for 0).
template <Magnitude U>
constexpr unsigned digitCount(U u) noexcept {
    unsigned n = 1;
    for (; u >= 100; u /= 100) n += 2;
    return n + (u >= 10);
}

// Two digits of v (below 100), a leading zero included: where they end.
inline char* twoDigits(char* p, std::uint32_t v) noexcept {
    std::memcpy(p, kPairs.text + 2 * v, 2);
    return p + 2;
}

// Four digits of v (below 10000), leading zeros included: where they end.
inline char* fourDigits(char* p, std::uint32_t v) noexcept {
    return twoDigits(twoDigits(p, v / 100), v % 100);
}

// The digits of u, ending at `end` (digitCount(u) bytes before it).
template <Magnitude U>
inline void decimalBefore(char* end, U u) noexcept {
    char* b = end;
    if constexpr (sizeof(U) > 4) {
        // Only the digits above 32 bits take 64-bit steps.
        while (u >= std::uint64_t{1} << 32) {
            *--b = static_cast<char>('0' + u % 10);
            u /= 10;
        }
    }
    auto x = static_cast<std::uint32_t>(u);
    while (x >= 100) {
        b -= 2;
        std::memcpy(b, kPairs.text + 2 * (x % 100), 2);
        x /= 100;
    }
    if (x >= 10)
        std::memcpy(b - 2, kPairs.text + 2 * x, 2);
    else
        b[-1] = static_cast<char>('0' + x);
}

// The digits of u from p, at least `width` of them with leading zeros: where they end.
template <Magnitude U>
inline char* decimal(char* p, U u, unsigned width = 1) noexcept {
    const unsigned n = digitCount(u);
    if (n < width) {
        std::memset(p, '0', width - n);
        p += width - n;
    }
    p += n;
    decimalBefore(p, u);
    return p;
}

// v with '-' before a negative value, and at least `width` digits after the sign.
inline char* signedDecimal(char* p, std::int64_t v, unsigned width = 1) noexcept {
    if (v < 0) *p++ = '-';
    return decimal(p, magnitude(v), width);
}

// The most an ISO 8601 date takes: a sign, 20 year digits and "-mm-dd".
inline constexpr unsigned kMostIsoText = kMostDecimalText + 6;

// An ISO 8601 date, as java.time.LocalDate writes it: at least four year digits, with a sign
// before years below 0 and above 9999 ("1991-07-13", "0000-01-01", "-0044-03-15",
// "+10000-01-01"), so that every day has one text; month and day below 100. Where it ends.
inline char* isoText(char* p, std::int64_t year, std::uint32_t month, std::uint32_t day) noexcept {
    if (year < 0)
        *p++ = '-';
    else if (year > 9999)
        *p++ = '+';
    const std::uint64_t u = magnitude(year);
    p = u <= 9999 ? fourDigits(p, static_cast<std::uint32_t>(u)) : decimal(p, u);
    *p++ = '-';
    p = twoDigits(p, month);
    *p++ = '-';
    return twoDigits(p, day);
}

}  // namespace datelib::detail

#endif  // DATELIB_DETAIL_DIGITS_H
