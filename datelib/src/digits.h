// The digit pairs that the text writers share.
#ifndef DATELIB_SRC_DIGITS_H
#define DATELIB_SRC_DIGITS_H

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

}  // namespace datelib::detail

#endif  // DATELIB_SRC_DIGITS_H
