// The national reforms from the Julian to the Gregorian calendar, by the last Julian day of each
// country, as the BSD calendar tools list them.
#include <algorithm>
#include <array>

#include <datelib/calendars.h>

namespace datelib {
namespace {

constexpr Region make(std::string_view code, std::string_view name, CivilDate last_julian) {
    return Region{
        code, name, last_julian,
        static_cast<std::int32_t>(
            detail::civil::julian_to_jdn(last_julian.year, last_julian.month, last_julian.day) +
            1)};
}

constexpr std::array kRegions{
    make("AL", "Albania", {1912, 11, 30}),      make("AT", "Austria", {1583, 10, 5}),
    make("AU", "Australia", {1752, 9, 2}),      make("BE", "Belgium", {1582, 12, 14}),
    make("BG", "Bulgaria", {1916, 3, 31}),      make("CA", "Canada", {1752, 9, 2}),
    make("CH", "Switzerland", {1655, 2, 28}),   make("CN", "China", {1911, 12, 18}),
    make("CZ", "Czech Republic", {1584, 1, 6}), make("DE", "Germany", {1700, 2, 18}),
    make("DK", "Denmark", {1700, 2, 18}),       make("ES", "Spain", {1582, 10, 4}),
    make("FI", "Finland", {1753, 2, 17}),       make("FR", "France", {1582, 12, 9}),
    make("GB", "United Kingdom", {1752, 9, 2}), make("GR", "Greece", {1924, 3, 9}),
    make("HU", "Hungary", {1587, 10, 21}),      make("IS", "Iceland", {1700, 11, 16}),
    make("IT", "Italy", {1582, 10, 4}),         make("JP", "Japan", {1918, 12, 18}),
    make("LI", "Lithuania", {1918, 2, 1}),      make("LU", "Luxembourg", {1582, 12, 14}),
    make("LV", "Latvia", {1918, 2, 1}),         make("NL", "Netherlands", {1582, 12, 14}),
    make("NO", "Norway", {1700, 2, 18}),        make("PL", "Poland", {1582, 10, 4}),
    make("PT", "Portugal", {1582, 10, 4}),      make("RO", "Romania", {1919, 3, 31}),
    make("RU", "Russia", {1918, 1, 31}),        make("SE", "Sweden", {1753, 2, 17}),
    make("SI", "Slovenia", {1919, 3, 4}),       make("TR", "Turkey", {1926, 12, 18}),
    make("US", "United States", {1752, 9, 2}),  make("YU", "Yugoslavia", {1919, 3, 4}),
};

static_assert(std::is_sorted(kRegions.begin(), kRegions.end(),
                             [](const Region& a, const Region& b) { return a.code < b.code; }));
static_assert(kRegions[18].code == "IT" && kRegions[18].firstGregorianJdn == 2299161,
              "Italy's reform is Date's: October 15, 1582 is the day count 2299160");
static_assert(kRegions[14].code == "GB" && kRegions[14].firstGregorianJdn == 2361222);

}  // namespace

std::span<const Region> regions() noexcept { return kRegions; }

std::optional<Calendar> Calendar::region(std::string_view code) noexcept {
    const auto it =
        std::lower_bound(kRegions.begin(), kRegions.end(), code,
                         [](const Region& r, std::string_view c) { return r.code < c; });
    if (it == kRegions.end() || it->code != code) return std::nullopt;
    return it->calendar();
}

}  // namespace datelib
