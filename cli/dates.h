// What the tool reads: dates (the library's texts, "today", "jdn:N", or fields in another
// calendar), amounts such as +14d, calendar names and year starts.
#ifndef DATELIB_CLI_DATES_H
#define DATELIB_CLI_DATES_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/config.h>
#include <datelib/date.h>
#include <datelib/systems.h>

#include "calendar_names.h"

namespace datelib::cli {

// The date's year with a year 0 before the year 1, as the calendars count: 1 B.C.E. (-1) is 0.
constexpr std::int32_t astronomicalYear(const Date& d) noexcept {
    return d.NYear4() < 0 ? d.NYear4() + 1 : d.NYear4();
}

// `s` without the ASCII white space around it.
std::string_view trim(std::string_view s);

// The day a year begins on and the last year it does, from "M-D" or "M-D:LASTYEAR" ("3-25:1751");
// without LASTYEAR, the start holds up to the year before `calendar`'s reform, or always in a
// calendar without one. False, with `error` saying why, for a text that is no such day or a day
// that is not in every year (2-29).
bool applyYearStart(std::string_view text, Calendar& calendar, std::string& error);

// How dates on the command line and on standard input are read.
struct DateReader {
    std::optional<Calendar> in;  // --in (with --year-start): the fields are this calendar's
    std::optional<datelib::System> system;  // or --in, a calendar system: its dates

    // The day number `text` names, or false with `error` saying why.
    bool read(std::string_view text, std::int32_t& jdn, std::string& error) const;
};

// Today's day number, by the library's clock.
std::int32_t todayJdn();

// The units of amounts and differences, each written as its letter: d, w, m, y.
enum class Unit : char { day = 'd', week = 'w', month = 'm', year = 'y' };

constexpr char letter(Unit unit) noexcept { return static_cast<char>(unit); }

// A signed number of days, weeks, months or years: "+14d", "-3w", "2m", "+1y".
struct Amount {
    std::int64_t count = 0;
    Unit unit = Unit::day;
};
// The amount `text` names, or none with `error` saying why ("amount too large").
std::optional<Amount> amountNamed(std::string_view text, std::string* error = nullptr);

// Moves a day by an amount, months and years as `calendar` labels them. Months keep the day of
// the month, and a day past the new month's end counts on into the next month (January 31 and
// one month is "February 31", March 3); with `clamp` it becomes the month's last day; a day a
// reform dropped becomes the first day after the gap. False when the day leaves the range.
bool addAmount(std::int32_t& jdn, const Amount& amount, bool clamp, const Calendar& calendar);

// Applies `amounts` in order; false when the day leaves the range.
bool addAmounts(std::int32_t& jdn, std::span<const Amount> amounts, bool clamp,
                const Calendar& calendar);

// The distance between two days in the largest unit asked for and the smaller ones below it.
struct Difference {
    std::int64_t years = 0, months = 0, weeks = 0, days = 0;
    Unit largest = Unit::day;
};
// From `from` to `to`: the most whole months (or years and months) that `addAmount` can add to
// `from` without passing `to`, then the days left; or weeks and days; or days. Every part has the
// sign of `to - from`, and adding the parts to `from` in order gives `to`.
Difference difference(std::int32_t from, std::int32_t to, Unit largest, bool clamp,
                      const Calendar& calendar);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_DATES_H
