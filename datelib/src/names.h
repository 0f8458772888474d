// The one table of weekday and month names: what text output writes (Date::dayname and
// Date::mname point into it) and what every reader looks up, through the scanner.
#ifndef DATELIB_SRC_NAMES_H
#define DATELIB_SRC_NAMES_H

#include <cstddef>
#include <cstdint>

#include <datelib/detail/name_table.h>

namespace datelib::detail {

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

// Names are found by their first three letters, folded to lower case, in one word: one
// multiply and shift put the twelve months and seven weekdays in distinct slots of 32.
constexpr std::uint32_t key3(const char* s) noexcept {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) |
            static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16) |
           0x202020u;  // letters only: the case bit set is lower case
}
constexpr unsigned slotOf(std::uint32_t key) noexcept { return (key * 241365u) >> 27; }

struct NameSlot {
    std::uint32_t key = 0;
    const char* name = nullptr;  // the name in full
    unsigned char length = 0;
    unsigned char number = 0;  // month 1-12 or weekday 1-7 (1 = Sunday); 0 for an empty slot
    bool weekday = false;
};

struct NameTable {
    NameSlot slot[32];
    bool distinct = true;
    constexpr NameTable() noexcept {
        const auto add = [this](const Name& n, unsigned char length, unsigned number,
                                bool weekday) {
            NameSlot& s = slot[slotOf(key3(n.text))];
            if (s.number != 0) distinct = false;
            s = NameSlot{key3(n.text), n.text, length, static_cast<unsigned char>(number), weekday};
        };
        for (unsigned i = 0; i < 12; ++i) add(kMonthNames[i], kMonthLen.of[i], i + 1, false);
        for (unsigned i = 0; i < 7; ++i) add(kDayNames[i], kDayLen.of[i], i + 1, true);
    }
};
constexpr NameTable kNames;
static_assert(kNames.distinct, "every month and weekday has a slot of its own");

}  // namespace datelib::detail

#endif  // DATELIB_SRC_NAMES_H
