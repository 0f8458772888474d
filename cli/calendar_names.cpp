/*
 * Turns a name from the command line into a calendar or a calendar system. calendarNamed tries its
 * fixed lower-case names first, then reads a two-byte name as a region code; systemNamed asks the
 * library and turns julian and gregorian away, so that those two resolve only as calendars. The
 * list namedCalendars gives is separate from the comparisons, so a new name must go into both.
 */
#include "calendar_names.h"

#include <cctype>

namespace datelib::cli {
namespace {

constexpr YearStart kLadyDay{3, 25};
constexpr NamedCalendar kNamedCalendars[] = {
    {"julian", "the proleptic Julian calendar"},
    {"gregorian", "the proleptic Gregorian calendar"},
    {"swedish", "Sweden's path from 1700 to 1753, February 30, 1712 included"},
    {"england", "GB with years from March 25 up to 1751 (Calendar (New Style) Act 1750)"},
    {"scotland", "GB with years from March 25 up to 1599 (Act of the Privy Council, 1599)"},
};

}  // namespace

std::optional<Calendar> calendarNamed(std::string_view name) {
    if (name == "julian") return Calendar::julian();
    if (name == "gregorian") return Calendar::gregorian();
    if (name == "swedish") return Calendar::swedish();
    if (name == "england") return Calendar::region("GB")->withYearStart(kLadyDay, 1751);
    if (name == "scotland") return Calendar::region("GB")->withYearStart(kLadyDay, 1599);
    if (name.size() == 2) {
        // Region codes match in either case: "gb" becomes "GB". toupper is undefined for negative
        // values, hence the casts to unsigned char.
        const char code[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))),
                              static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])))};
        return Calendar::region(std::string_view(code, 2));
    }
    return std::nullopt;
}

std::span<const NamedCalendar> namedCalendars() { return kNamedCalendars; }

std::optional<datelib::System> systemNamed(std::string_view name) {
    const std::optional<datelib::System> s = datelib::System::named(name);
    if (!s || s->id() == SystemId::julian || s->id() == SystemId::gregorian) return std::nullopt;
    return s;
}

}  // namespace datelib::cli
