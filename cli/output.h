// What the tool writes: a day as one or more of its texts and numbers (as text lines or one JSON
// object), and the difference of two dates. Every text of a day comes from the calendar layer,
// so that one day has one label in every row of a listing.
#ifndef DATELIB_CLI_OUTPUT_H
#define DATELIB_CLI_OUTPUT_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <datelib/calendars.h>

#include "calendar_systems.h"
#include "dates.h"
#include "io.h"

namespace datelib::cli {

// How the named forms are written: --abbreviate and --suppress-century.
struct FormOptions {
    bool abbreviate = false;
    bool noCentury = false;  // lossy: a two-digit year reads back as another
};

// One way of showing a day: a pattern of the calendar layer (the named forms are patterns too),
// ISO 8601, the words of another calendar, or a number.
struct Target {
    enum Kind { pattern, iso, calendar, isoWeek, jdn, mjd, dayOfYear, inSystem } kind;
    std::string name;     // as the command line and the JSON keys write it
    std::string text;     // kind pattern: the pattern
    std::string century;  // kind pattern: the pattern for years after 1899 (--suppress-century)
    Calendar in = labelCalendar();                         // the calendar the labels are in
    std::optional<datelib::System> system = std::nullopt;  // kind inSystem: the system
};

// "full", "iso", "julian", "GB", "jdn" ...; no value for an unknown name.
std::optional<Target> targetNamed(std::string_view name, FormOptions options = {});
// A target of the pattern `pattern`, labelled in `in`.
Target patternTarget(std::string pattern, const Calendar& in);
// The targets convert shows when none is asked for.
std::vector<Target> allTargets(FormOptions options = {});
// The names of the format targets, for the usage texts.
inline constexpr std::string_view kFormatNames = "mdy, day, month, full, european, iso";

// Writes each day as its targets: one value a line for one target, "name  value" lines with an
// empty line between dates for several, or one JSON object a line.
class DatePrinter {
  public:
    DatePrinter(Writer& out, std::vector<Target> targets, bool json)
        : out_(out), targets_(std::move(targets)), json_(json) {}
    void print(std::int32_t jdn);
    // The day as the first target writes it, without a line end.
    void put(std::int32_t jdn) { value(jdn, targets_.front()); }
    std::size_t targets() const noexcept { return targets_.size(); }
    bool json() const noexcept { return json_; }

  private:
    void value(std::int32_t jdn, const Target& target);
    void jsonValue(std::int32_t jdn, const Target& target);

    Writer& out_;
    std::vector<Target> targets_;
    bool json_;
    bool first_ = true;
};

// Writes a difference as the amounts that `add` takes ("+1y +2m +3d"), as a plain count of days,
// or as a JSON object.
void printDifference(Writer& out, const Difference& d, bool json);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_OUTPUT_H
