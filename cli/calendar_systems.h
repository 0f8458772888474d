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

// The day a text names in the system, or false with `error` saying why. The forms: "15 Nisan
// 5784", "Nisan 15, 5784", each with the system's era word after the year if wanted ("15 Nisan
// 5784 A.M."), "18 Brumaire an VIII" (the French year in Roman numerals), and "5784-01-15" (the
// system's year, month number and day). Month names are the system's, in any case.
bool readInSystem(const datelib::System& s, std::string_view text, std::int32_t& jdn,
                  std::string& error);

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
