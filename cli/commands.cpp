/*
 * Does the work of the subcommands: conversion, adding amounts, differences, sequences, Easter,
 * today's date and calendar grids. Those that write dates build their printer first, so a bad
 * --format or --to ends the command before a date is read. After that, eachInput passes on one
 * text at a time; a text that cannot be used is reported through Problems, which remembers the
 * failure for the final status, and the next one is tried. Wrong usage returns its own status at
 * once.
 */
#include "commands.h"

#include <charconv>
#include <cstdio>
#include <span>

#include "grid.h"

namespace datelib::cli {
namespace {

// Calls `use(text, where)` for each argument from `first` on, or for each line of standard
// input when there is none.
template <typename Use>
void eachInput(const std::vector<std::string>& args, std::size_t first, Use&& use) {
    // `first` counts the leading arguments the caller has already used. runDiff passes 1: with
    // FROM and TO, only TO is handed on, as argument 2; with FROM alone, the texts come from
    // standard input, whose lines are numbered from 1.
    if (args.size() > first) {
        for (std::size_t i = first; i < args.size(); ++i)
            use(std::string_view(args[i]), Where{false, i + 1});
        return;
    }
    LineReader lines(0);
    std::string_view line;
    for (std::size_t n = 1; lines.next(line); ++n) use(line, Where{true, n});
}

// The printer for the command's --format, --to and --json; false (after reporting) for a name
// that is no target.
std::optional<DatePrinter> printerFor(Context& c, std::vector<Target> fallback) {
    std::vector<Target> targets;
    if (!c.format.empty()) {
        auto t = targetNamed(c.format);
        // Calendars are known to targetNamed too, but --format takes only the written forms and
        // iso.
        if (!t || (t->kind != Target::format && t->kind != Target::iso)) {
            c.problems.usage("--format " + c.format + ": not one of " + std::string(kFormatNames));
            return std::nullopt;
        }
        targets.push_back(std::move(*t));
    }
    for (const std::string& name : c.to) {
        auto t = targetNamed(name);
        if (!t) {
            c.problems.usage("--to " + name + ": no such calendar or form");
            return std::nullopt;
        }
        // Writing in the calendar the dates were read in must use the reader's copy, or its year
        // start would be lost.
        if (t->kind == Target::calendar && name == c.in) t->in = c.reader.in;  // its year start
        targets.push_back(std::move(*t));
    }
    // --json without a named target asks for every form; the command's own fallback serves plain
    // text only.
    if (targets.empty()) targets = c.json ? allTargets() : std::move(fallback);
    return DatePrinter(c.out, std::move(targets), c.json, c.options);
}

std::vector<Target> isoOnly() { return {*targetNamed("iso")}; }

bool readDate(Context& c, std::string_view text, Where where, Date& date) {
    std::string why;
    if (c.reader.read(text, date, why)) return true;
    c.problems.input(where, text, why);
    return false;
}

// Amounts in order, with neighbouring months and years joined into one step of months.
std::vector<Amount> joined(const std::vector<Amount>& amounts) {
    std::vector<Amount> out;
    // Years become months first, so +1y +2m gives one step of 14 months. The order of other units
    // is kept: +1m +1d +1m stays three steps, because the day stands between. Joining matters at
    // month ends: January 31 +1m +1m becomes +2m and never stops in February.
    for (Amount a : amounts) {
        if (a.unit == 'y') a = Amount{a.count * 12, 'm'};
        if (a.unit == 'm' && !out.empty() && out.back().unit == 'm')
            out.back().count += a.count;
        else
            out.push_back(a);
    }
    return out;
}

// `amounts` must not be empty, as its last element is read: runAdd refuses an empty list and
// runSeq passes exactly one step. On false the earlier steps have already changed `date`, so
// callers drop it.
bool addAll(Date& date, std::span<const Amount> amounts, bool clamp) {
    for (const Amount& a : amounts)
        if (!addAmount(date, a, clamp)) return false;
    // After a step of months the fields may run past the month's end; the day they count to is
    // the result.
    if (amounts.back().unit == 'm' || amounts.back().unit == 'y') date = Date(date.julDate());
    return true;
}

constexpr std::string_view kOutOfRange =
    "the result lies outside January 1, 4713 B.C.E. to December 31, 32767";

}  // namespace

// Only records the failure and returns, so that a run over many lines goes on. The views need not
// end in a NUL, hence the explicit lengths.
void Problems::input(Where where, std::string_view text, std::string_view why) {
    failed_ = true;
    std::fprintf(stderr, "datelib %s: %s %zu: \"%.*s\": %.*s\n", command_.c_str(),
                 where.line ? "line" : "argument", where.n, static_cast<int>(text.size()),
                 text.data(), static_cast<int>(why.size()), why.data());
}

// Returns the status so that a caller can report and leave in one statement; failed_ is not
// touched.
int Problems::usage(std::string_view why) {
    std::fprintf(stderr, "datelib %s: %.*s\nRun 'datelib %s --help' for more information.\n",
                 command_.c_str(), static_cast<int>(why.size()), why.data(), command_.c_str());
    return kBadUsage;
}

int runConvert(Context& c, const std::vector<std::string>& dates) {
    // Dates read in another calendar show first as that calendar reckons them, year start and all.
    std::vector<Target> targets = allTargets();
    // This list is only the fallback: it gives way to whatever --format, --to or --json chooses.
    if (c.reader.in)
        targets.insert(targets.begin(), Target{Target::calendar, c.in, 0, c.reader.in});
    auto printer = printerFor(c, std::move(targets));
    if (!printer) return kBadUsage;
    eachInput(dates, 0, [&](std::string_view text, Where where) {
        Date d;
        if (readDate(c, text, where, d)) printer->print(d);
    });
    return c.problems.status();
}

int runAdd(Context& c, const std::vector<std::string>& args) {
    // The first argument is the date unless it reads as an amount; then the dates come from
    // standard input.
    const bool dateGiven = !args.empty() && !amountNamed(args[0]);
    std::vector<Amount> amounts;
    // Every argument after the date must be an amount; one that is not ends the command before any
    // date is read.
    for (std::size_t i = dateGiven ? 1 : 0; i < args.size(); ++i) {
        const auto a = amountNamed(args[i]);
        if (!a)
            return c.problems.usage("\"" + args[i] +
                                    "\": not an amount such as +14d, -3w, +2m or +1y");
        amounts.push_back(*a);
    }
    if (amounts.empty()) return c.problems.usage("no amount to add (such as +14d)");
    amounts = joined(amounts);
    auto printer = printerFor(c, isoOnly());
    if (!printer) return kBadUsage;
    // Holds the date alone, or nothing at all; the empty list is what sends eachInput to standard
    // input.
    const std::vector<std::string> date(dateGiven ? 1 : 0, dateGiven ? args[0] : std::string());
    eachInput(date, 0, [&](std::string_view text, Where where) {
        Date d;
        if (!readDate(c, text, where, d)) return;
        // A result out of range fails this date only; later lines are still worked on.
        if (!addAll(d, amounts, c.clamp)) return c.problems.input(where, text, kOutOfRange);
        printer->print(d);
    });
    return c.problems.status();
}

int runDiff(Context& c, const std::vector<std::string>& dates, char largest) {
    if (dates.empty() || dates.size() > 2)
        return c.problems.usage(
            "give FROM and TO, or FROM alone with the TO dates on standard input");
    Date from;
    // FROM is read once and compared with each TO, so nothing can be done without it.
    if (!readDate(c, dates[0], Where{false, 1}, from)) return c.problems.status();
    eachInput(dates, 1, [&](std::string_view text, Where where) {
        Date to;
        if (readDate(c, text, where, to))
            printDifference(c.out, difference(from, to, largest, c.clamp), c.json);
    });
    return c.problems.status();
}

int runSeq(Context& c, const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3)
        return c.problems.usage("give FROM, TO and an optional STEP");
    Amount step{1, 'd'};
    if (args.size() == 3) {
        const auto a = amountNamed(args[2]);
        if (!a)
            return c.problems.usage("\"" + args[2] + "\": not a step such as +1d, -1w, +1m or +1y");
        // With a step of 0 every date would equal FROM, and the loop below could not pass TO.
        if (a->count == 0) return c.problems.usage("a step of 0 never reaches TO");
        step = *a;
    }
    auto printer = printerFor(c, isoOnly());
    if (!printer) return kBadUsage;
    Date from, to;
    const bool fromRead = readDate(c, args[0], Where{false, 1}, from);  // both are reported
    // The read of TO stands first in the condition: with !fromRead before it, short-circuiting
    // would skip the second argument and its report.
    if (!readDate(c, args[1], Where{false, 2}, to) || !fromRead) return c.problems.status();
    // Each date is FROM and k steps, so that months kept at the 31st stay there.
    for (std::int64_t k = 0;; ++k) {
        // k = 0 yields FROM itself, so a sequence whose TO equals FROM still prints one date.
        Date d = from;
        const Amount steps{step.count * k, step.unit};
        // Reaching the end of the date range finishes the sequence without a report.
        if (!addAll(d, std::span(&steps, 1), c.clamp)) break;
        // TO itself is printed when a step lands on it. The sign of the step sets the direction:
        // with +1d and FROM after TO, the first pass already breaks and nothing is printed.
        if (step.count > 0 ? d > to : d < to) break;
        printer->print(d);
    }
    return c.problems.status();
}

int runEaster(Context& c, const std::vector<std::string>& years, bool julian) {
    auto printer = printerFor(c, isoOnly());
    if (!printer) return kBadUsage;
    eachInput(years, 0, [&](std::string_view text, Where where) {
        const std::string_view digits = trim(text);
        int year = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
        // from_chars skips no blanks, hence the trim, and stops at the first character that is no
        // digit, hence the test of `end`: "2024x" is refused although 2024 was read. An empty line
        // fails through `ec`.
        if (ec != std::errc() || end != digits.data() + digits.size() || year < 1 || year > 32767)
            return c.problems.input(where, text, "not a year from 1 to 32767");
        printer->print(easter(year, julian ? Computus::julian : Computus::gregorian));
    });
    return c.problems.status();
}

// Reads no input, so nothing can fail after the printer is made and the status is 0.
int runToday(Context& c) {
    auto printer = printerFor(c, isoOnly());
    if (!printer) return kBadUsage;
    Date d;
    d.Set();
    printer->print(d);
    return 0;
}

int runCal(Context& c, const std::vector<std::string>& monthYear, const std::string& name) {
    // Without a name the grid is that of region IT.
    std::optional<Calendar> calendar = name.empty() ? Calendar::region("IT") : calendarNamed(name);
    if (!calendar)
        return c.problems.usage(
            "\"" + name +
            "\": no such calendar (julian, gregorian, swedish or a code that ncal -p lists)");
    if (monthYear.size() > 2) return c.problems.usage("give at most MONTH and YEAR");
    int numbers[2] = {0, 0};
    for (std::size_t i = 0; i < monthYear.size(); ++i) {
        const std::string& s = monthYear[i];
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), numbers[i]);
        if (ec != std::errc() || end != s.data() + s.size())
            return c.problems.usage("\"" + s + "\": not a number");
    }
    // "3 2024" gives month 3 and year 2024. A lone "2024" lands in both variables, and only the
    // year is used. With no arguments both are 0 until today's date replaces them.
    int month = numbers[0], year = numbers[monthYear.size() == 2 ? 1 : 0];
    if (monthYear.empty()) {
        Date today;
        today.Set();
        // Today is taken in the chosen calendar, since its month may differ: January 5, 2025 is
        // December 23, 2024 in the Julian calendar. civil is given one more than julDate returns,
        // as the two day counts differ by one.
        const CivilDate now = calendar->civil(static_cast<std::int32_t>(today.julDate() + 1));
        month = now.month;
        year = now.year;
    }
    // A single number is a year, so `month` then holds that year and must not be checked.
    if (monthYear.size() != 1 && (month < 1 || month > 12))
        return c.problems.usage("month " + std::to_string(month) + ": not from 1 to 12");
    if (year < 1 || year > 32767)
        return c.problems.usage("year " + std::to_string(year) + ": not from 1 to 32767");
    if (monthYear.size() == 1)
        writeYear(c.out, *calendar, year);
    else
        writeMonth(c.out, *calendar, year, month);
    return 0;
}

}  // namespace datelib::cli
