// Month grids in the layout of cal(1): a title, the weekday names and six week rows, each line
// 22 columns wide; a whole year sets the months three across under the year.
#ifndef DATELIB_CLI_GRID_H
#define DATELIB_CLI_GRID_H

#include <cstdint>

#include <datelib/calendars.h>

#include "io.h"

namespace datelib::cli {

// Writes month `month` (1 to 12) of `year` in `calendar`, its year in the title. Days that the
// calendar drops at a reform are left out, so the days after them move to their own weekdays.
void writeMonth(Writer& out, const Calendar& calendar, std::int32_t year, int month);
// Writes the twelve months of `year`, three across, under the year.
void writeYear(Writer& out, const Calendar& calendar, std::int32_t year);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_GRID_H
