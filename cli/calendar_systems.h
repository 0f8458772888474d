// The calendar systems of <datelib/systems.h> on the command line: their names for --in and
// --to, dates written in them, their month grids and their JSON fields.
#ifndef DATELIB_CLI_CALENDAR_SYSTEMS_H
#define DATELIB_CLI_CALENDAR_SYSTEMS_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <datelib/systems.h>

#include "calendar_names.h"
#include "io.h"

namespace datelib::cli {

// The day a text names in the system, or false with `error` saying why and at which byte: the
// text as System::parse reads it ("15 Nisan 5784", "Nisan 15, 5784", "15 Nisan 5784 A.M.",
// "18 Brumaire an VIII", "23 April Reiwa 6", "5784-01-15"; month names in any case), or by a
// pattern of the system's labels when one is given.
bool readInSystem(const datelib::System& s, std::string_view text, std::int32_t& jdn,
                  std::string& error, std::optional<std::string_view> pattern = std::nullopt);

// The day in words in the system: "15 Nisan 5784 A.M.".
void putSystemText(Writer& out, const datelib::System& s, std::int32_t jdn);
// The day as a JSON object of the system's fields: {"year":5784,"month":1,"day":15,
// "monthName":"Nisan","era":"A.M.","text":"15 Nisan 5784 A.M."}.
void putSystemJson(Writer& out, const datelib::System& s, std::int32_t jdn);

// Writes month `month` of `year` of the system as a grid in the layout of cal(1), its name and
// year in the title; false when the year has no such month.
bool writeSystemMonth(Writer& out, const datelib::System& s, std::int32_t year, int month);
// Writes every month of `year`, in the order of the year (Tishri first in the Hebrew one), one
// under another with an empty line between.
void writeSystemYear(Writer& out, const datelib::System& s, std::int32_t year);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_CALENDAR_SYSTEMS_H
