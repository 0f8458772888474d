// What the tool writes: a date as one or more of its texts and numbers (as text lines or one
// JSON object), and the difference of two dates.
#ifndef DATELIB_CLI_OUTPUT_H
#define DATELIB_CLI_OUTPUT_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <datelib/calendars.h>
#include <datelib/date.h>

#include "dates.h"
#include "io.h"

namespace datelib::cli {

// One way of showing a day: a library format, ISO 8601, the fields of another calendar, or a
// number.
struct Target {
    enum Kind { format, iso, calendar, isoWeek, jdn, mjd, dayOfYear } kind;
    std::string name;            // as the command line and the JSON keys write it
    int type = 0;                // kind `format`: MDY, DAY, MONTH, FULL or EUROPEAN
    std::optional<Calendar> in;  // kind `calendar`
};

// "full", "iso", "julian", "GB", "jdn" ...; no value for an unknown name.
std::optional<Target> targetNamed(std::string_view name);
// The targets convert shows when none is asked for.
std::vector<Target> allTargets();
// The names of the format targets, for the usage texts.
inline constexpr std::string_view kFormatNames = "mdy, day, month, full, european, iso";

// Writes each date as its targets: one value a line for one target, "name  value" lines with an
// empty line between dates for several, or one JSON object a line.
class DatePrinter {
  public:
    DatePrinter(Writer& out, std::vector<Target> targets, bool json, int options)
        : out_(out), targets_(std::move(targets)), json_(json), options_(options) {}
    void print(const Date& date);

  private:
    void value(const Date& date, const Target& target);

    Writer& out_;
    std::vector<Target> targets_;
    bool json_;
    int options_;  // ABBREVIATE and SUPPRESS_CENTURY for the library's formats
    bool first_ = true;
};

// Writes a difference as the amounts that `add` takes ("+1y +2m +3d"), as a plain count of days,
// or as a JSON object.
void printDifference(Writer& out, const Difference& d, bool json);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_OUTPUT_H
