// The words of the calendar systems that their writer and their reader share: the month names
// with their abbreviations, the era words, and the Roman numerals of the French Republican years.
#ifndef DATELIB_SRC_SYSTEMS_NAMES_H
#define DATELIB_SRC_SYSTEMS_NAMES_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <datelib/systems.h>

#include "pattern.h"

namespace datelib::detail::systems {

// The bytes of the first `chars` characters of a UTF-8 name (all of it when it is shorter).
constexpr std::size_t prefixBytes(std::string_view name, std::size_t chars) noexcept {
    std::size_t i = 0;
    for (std::size_t n = 0; i < name.size() && n < chars; ++n) {
        ++i;
        while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// The abbreviation of names[k]: its shortest beginning of three characters or more that no other
// name of the table begins with, so that every abbreviation reads back as its month ("Ven" would
// be Vendémiaire and Ventôse alike: "Vend" and "Vent"); the whole name where each beginning of it
// is shared ("Adar I", a beginning of "Adar II").
constexpr std::string_view abbreviation(std::span<const std::string_view> names,
                                        std::size_t k) noexcept {
    const std::string_view name = names[k];
    for (std::size_t chars = 3;; ++chars) {
        const std::size_t bytes = prefixBytes(name, chars);
        if (bytes == name.size()) return name;
        const std::string_view head = name.substr(0, bytes);
        bool shared = false;
        for (std::size_t o = 0; o < names.size(); ++o)
            if (o != k && names[o].substr(0, bytes) == head) shared = true;
        if (!shared) return head;
    }
}

// The abbreviation of a month name the system wrote (a view into its table).
constexpr std::string_view abbreviationOf(SystemId id, std::string_view name) noexcept {
    const std::span<const std::string_view> names = monthTable(id);
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k].data() == name.data()) return abbreviation(names, k);
    return name;
}

// The era words of a system: its own after its first year, "before" and it for the years before
// ("5 before A.M."); the common era's for the Julian and Gregorian years.
EraWords eraWords(const System& s) noexcept;

// The Roman numeral of 1 to 3999 as the French Republic wrote its years ("XIV"), into `out`
// (15 characters at most, "MMMDCCCLXXXVIII"); returns its length, 0 out of that range.
std::size_t romanNumeral(std::int32_t n, char (&out)[16]) noexcept;

}  // namespace datelib::detail::systems

#endif  // DATELIB_SRC_SYSTEMS_NAMES_H
