// What the tool reads: dates (the library's texts, "today", "jdn:N", or fields in another
// calendar), amounts such as +14d, calendar names and year starts.
#ifndef DATELIB_CLI_DATES_H
#define DATELIB_CLI_DATES_H

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The calendar the tool reads and labels days in unless told otherwise: Date's own from March 1,
// 1 B.C.E. on, and the proleptic Julian calendar before it, so that a B.C.E. day reads back as
// the day the tool wrote it for.
Calendar labelCalendar();

// The range in the tool's own labels: its first day, jdn:1, is January 2, 4713 B.C.E. of the
// proleptic Julian calendar (Date calls it January 1 by its leap rule before 1 C.E.).
inline constexpr char kOutsideRange[] = "outside January 2, 4713 B.C.E. to December 31, 32767";

// How dates on the command line and on standard input are read.
struct DateReader {
    std::optional<Calendar> in;  // --in (with --year-start): the fields are this calendar's
    std::optional<datelib::System> system;  // or --in, a calendar system: its dates
    std::vector<std::string> patterns;      // -i: the patterns tried in order, else every form
    bool ignoreTime = false;                // --ignore-time: a time of day after the date is read

    // The day number `text` names, or false with `error` saying why.
    bool read(std::string_view text, std::int32_t& jdn, std::string& error) const;

    // A date found inside a line: its bytes [begin, end) and its day.
    struct Found {
        std::size_t begin = 0, end = 0;
        std::int32_t jdn = 0;
    };
    // The first date of the calendar layer in `line` at or after byte `from` that is a word of
    // its own (no letter or digit just before or after it), read as read() does; none if there
    // is none. The words for days near today and jdn: are not looked for.
    std::optional<Found> find(std::string_view line, std::size_t from) const;

  private:
    // Marks the bytes a text that `pattern` reads can begin with (digits for a number, letters
    // for a name), so that a line need not be tried anywhere else.
    static void markStarts(std::string_view pattern, std::bitset<256>& starts);
    // What find() works out once from the patterns: the kind of each byte (where a date can
    // start, the bytes that end a field), the shortest date, the literals.
    void prepareFind() const;
    // Whether `text` holds every literal byte of one of the patterns (always for the forms).
    bool holdsLiterals(std::string_view text) const;
    // The first byte of `line` at or after `p` that every pattern's dates hold (the anchor), the
    // line's end for none.
    std::size_t anchorFrom(std::string_view line, std::size_t p) const;
    // find() where the patterns have an anchor: only the fields that hold one are looked at.
    std::optional<Found> findAnchored(std::string_view line, std::size_t from) const;
    // The date that starts at byte `p` of `line`, in its field, which ends at `stop`.
    std::optional<Found> dateAt(std::string_view line, std::size_t p, std::size_t stop) const;
    // The end of the field of `line` that byte `p` is in: its next field end, or the line's end.
    std::size_t fieldEnd(std::string_view line, std::size_t p) const;
    // Whether a date may start at byte `p` of `line`: a byte a pattern begins with, at the start
    // of a word.
    bool startsWord(std::string_view line, std::size_t p) const;
    static constexpr std::uint8_t kWord = 1, kMayStart = 2, kJoiner = 4, kEnd = 8;
    mutable struct {
        bool prepared = false;
        std::array<std::uint8_t, 256> kind{};  // of each byte: kWord, kMayStart, kJoiner, kEnd
        std::size_t shortest = 0;
        std::vector<std::string> literals;  // each pattern's literal bytes, each once
        int anchor = -1;                    // a literal byte of every pattern, if one is
    } find_;
    // The calendar `text` is read in: --in's; else the proleptic Gregorian calendar for an ISO
    // 8601 date read by the forms, and the tool's labels for the rest.
    const Calendar& calendarFor(std::string_view text) const;
    // The date at the start of `text`: true with its day in `jdn` and its `length` in bytes, by
    // the first of the patterns (or of the forms) that reads one, with its time of day under
    // ignoreTime; with `whole`, only a date that is the whole text. Else false, and in `why`
    // (when given) the reason of the pattern that read furthest.
    bool parseStart(const Calendar& calendar, std::string_view text, bool whole, std::int32_t& jdn,
                    std::size_t& length, CivilParse* why = nullptr) const;
    // parseStart by the forms, which have no reader of a date at a text's start: what they
    // read up to where they stopped.
    bool formsStart(const Calendar& calendar, std::string_view text, bool whole, std::int32_t& jdn,
                    std::size_t& length, CivilParse* why) const;
    // The end of a date that ends at `end` in `text`: with ignoreTime, past a time of day that
    // follows it (after any white space).
    std::size_t withTime(std::string_view text, std::size_t end) const;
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
