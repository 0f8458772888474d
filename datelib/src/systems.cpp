// Text of the calendar systems: a day in words, and by a pattern through the pattern engine,
// with the system's month names and era words.
#include <string>
#include <string_view>
#include <utility>

#include <datelib/systems.h>

#include "pattern.h"
#include "systems_names.h"

namespace datelib {

namespace detail::systems {

// Greedy: writes the largest value that still fits, subtracts it and goes on. No terminating null
// is written, so a caller must take the returned length as the extent of the text.
std::size_t romanNumeral(std::int32_t n, char (&out)[16]) noexcept {
    // Falling order matters, with each subtractive pair ahead of the smaller values: 14 writes "X"
    // and leaves 4, which "IV" takes whole; were "I" tried before "IV", it would become "XIIII".
    constexpr std::pair<int, std::string_view> kDigits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (n < 1 || n > 3999) return 0;
    std::size_t length = 0;
    for (const auto& [value, text] : kDigits)
        for (; n >= value; n -= value)
            for (const char c : text) out[length++] = c;
    return length;
}

// The words for the years before each system's first, in the order of SystemId.
constexpr std::string_view kBefore[] = {
    "B.C.E.",      "B.C.E.",        "before A.M.", "before A.H.",   "before A.H.", "before A.H.",
    "before A.P.", "before A.M.",   "before E.E.", "before A.A.",   "before Saka", "before an",
    "before A.M.", "before A.Arm.", "before B.E.", "before Minguo", "B.C.E."};
// Checks the count alone: a system added or moved in SystemId needs its word at the same position
// here, since eraWords() indexes by the id.
static_assert(std::size(kBefore) == std::size(kSystems));

EraWords eraWords(const System& s) noexcept {
    const std::string_view after = s.info().era;
    // An empty era in the system's info means its years are the common era's.
    return EraWords{after.empty() ? kCommonEra.after : after,
                    kBefore[static_cast<std::size_t>(s.id())]};
}

}  // namespace detail::systems

namespace {

using detail::systems::eraWords;

// Roman numerals, as the French Republic wrote its years ("an XIV").
std::string roman(std::int32_t n) {
    char digits[16];
    // A year outside 1 to 3999 gives an empty string, so text() tests the range before it calls
    // this.
    return std::string(digits, detail::systems::romanNumeral(n, digits));
}

detail::DayLabels labelsOf(const System& s, std::int32_t jdn) {
    const CivilDate d = s.civil(jdn);
    // Must stay the very view monthName() returned: abbreviationOf() finds the month by the
    // address of its characters, and would give a copy back unabbreviated.
    const std::string_view month = s.monthName(d.year, d.month);
    std::int64_t year = d.year;
    detail::EraWords era = eraWords(s);
    if (s.id() == SystemId::japanese) {
        // A day that falls in no era keeps its civil year and the common era's words. Otherwise
        // the era's name fills both places, before and after.
        if (const std::optional<EraYear> e = japaneseEraYear(jdn)) {
            year = e->year;
            era = detail::EraWords{e->era->name, e->era->name};
        }
    }
    return detail::DayLabels{
        jdn,
        year,
        year,
        d.month,
        d.day,
        month,
        detail::systems::abbreviationOf(s.id(), month),
        era,
        nullptr,
        &s,
        [](const void* system, std::int32_t day) noexcept {
            // The labels hold only a pointer to the system, so it must outlive them. The
            // subtraction is done in 64 bits because two day numbers far apart would overflow 32;
            // the year's first day gives 1, as does a year whose start is not available.
            const System& sys = *static_cast<const System*>(system);
            const std::optional<std::int32_t> first = sys.yearStart(sys.civil(day).year);
            return first ? static_cast<int>(std::int64_t{day} - *first + 1) : 1;
        },
    };
}

}  // namespace

std::string System::name() const {
    std::string s(info().name);
    // The romme rule is the one that goes by the bare name.
    if (id_ == SystemId::frenchRepublican && rule_ != FrenchRule::romme)
        s += rule_ == FrenchRule::madler ? ":madler" : ":continuous";
    return s;
}

std::string System::text(std::int32_t jdn) const {
    const CivilDate d = civil(jdn);
    std::string s = std::to_string(d.day) + ' ' + std::string(monthName(d.year, d.month)) + ' ';
    if (id_ == SystemId::frenchRepublican) {
        s += "an ";
        s += d.year >= 1 && d.year <= 3999 ? roman(d.year) : std::to_string(d.year);
        return s;
    }
    if (id_ == SystemId::japanese) {
        if (const std::optional<EraYear> e = japaneseEraYear(jdn))
            return s + std::string(e->era->name) + ' ' + std::to_string(e->year);
        return s + std::to_string(d.year);
    }
    // Years before 1 keep their sign here ("1 March -5000"); the "before" words are for format()
    // alone.
    s += std::to_string(d.year);
    if (!info().era.empty()) {
        s += ' ';
        s += info().era;
    }
    return s;
}

std::size_t System::format(char* out, std::size_t size, std::int32_t jdn,
                           std::string_view pattern) const noexcept {
    return detail::writePattern(out, size, labelsOf(*this, jdn), pattern);
}

std::string System::format(std::int32_t jdn, std::string_view pattern) const {
    return detail::writePattern(labelsOf(*this, jdn), pattern);
}

}  // namespace datelib
