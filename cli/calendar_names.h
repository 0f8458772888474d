// The names of the calendars and calendar systems, as --in and --to take them and as the
// converter page's chooser and links give them: one list, so that a name means the same
// calendar everywhere. It needs the library alone (web/ compiles it into the page).
#ifndef DATELIB_CLI_CALENDAR_NAMES_H
#define DATELIB_CLI_CALENDAR_NAMES_H

#include <optional>
#include <span>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/systems.h>

namespace datelib::cli {

// A calendar the command line names: "julian", "gregorian", "swedish", a region code such as
// "GB", or a region with its years' known starts ("england", "scotland").
std::optional<Calendar> calendarNamed(std::string_view name);
// The names calendarNamed knows besides the region codes, each with what it is.
struct NamedCalendar {
    std::string_view name, about;
};
std::span<const NamedCalendar> namedCalendars();

// A system the command line names: a name of System::all() other than julian and gregorian
// (which name the calendars of the calendar layer), or french-republican with its rule
// ("french-republican:madler").
std::optional<datelib::System> systemNamed(std::string_view name);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_CALENDAR_NAMES_H
