// The weekday and month names that text output writes and the checked reader looks up.
#ifndef DATELIB_SRC_NAMES_H
#define DATELIB_SRC_NAMES_H

#include <cstddef>

namespace datelib::detail {

// The names, each in 16 bytes padded with zeros: one 16-byte copy writes a whole name, and what
// it writes past the name are the zeros the cleared buffer holds there anyway.
struct Name {
    char text[16];
};
inline constexpr Name kDayNames[7] = {{"Sunday"},   {"Monday"}, {"Tuesday"}, {"Wednesday"},
                                      {"Thursday"}, {"Friday"}, {"Saturday"}};
inline constexpr Name kMonthNames[12] = {{"January"},   {"February"}, {"March"},    {"April"},
                                         {"May"},       {"June"},     {"July"},     {"August"},
                                         {"September"}, {"October"},  {"November"}, {"December"}};

constexpr unsigned char lengthOf(const Name& name) noexcept {
    unsigned char n = 0;
    while (name.text[n] != 0) ++n;
    return n;
}

template <std::size_t N>
struct Lengths {
    unsigned char of[N];
    constexpr explicit Lengths(const Name (&names)[N]) noexcept : of{} {
        for (std::size_t i = 0; i < N; ++i) of[i] = lengthOf(names[i]);
    }
};
inline constexpr Lengths kDayLen(kDayNames);
inline constexpr Lengths kMonthLen(kMonthNames);

}  // namespace datelib::detail

#endif  // DATELIB_SRC_NAMES_H
