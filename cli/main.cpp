// datelib: calendars, conversions and date arithmetic on the command line, over the Julian,
// Gregorian and national reform calendars. The command line is read here; each subcommand's
// work is in commands.cpp.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "commands.h"

#ifndef DATELIB_VERSION
#define DATELIB_VERSION "unknown"
#endif

namespace {

using namespace datelib::cli;

// Options that read dates: --in and --year-start.
void addInputOptions(CLI::App* app, std::string& in, std::string& yearStart) {
    app->add_option("--in", in,
                    "Read the dates' fields in this calendar: julian, gregorian, swedish or a "
                    "region code (GB, RU, ...; see ncal -p)")
        ->type_name("CAL");
    app->add_option("--year-start", yearStart,
                    "With --in: the day the year begins on, as M-D (3-25 for March 25)")
        ->type_name("M-D");
}

// Options that write dates: --format, --json and the format options.
void addOutputOptions(CLI::App* app, Context& c, bool& abbreviate, bool& noCentury) {
    app->add_option("--format", c.format,
                    "Write dates as one of: mdy, day, month, full, european, iso")
        ->type_name("NAME");
    app->add_flag("--json", c.json, "Write one JSON object a line");
    app->add_flag("--abbreviate", abbreviate, "Names of three letters in the library's formats");
    app->add_flag("--suppress-century", noCentury, "Two-digit years in the mdy format");
}

int run(int argc, char** argv) {
    Writer out(1);
    Problems problems("");
    Context c{out, problems, {}, {}, {}, {}, false, 0, false};
    std::string in, yearStart, calendarName;
    bool abbreviate = false, noCentury = false, julian = false, gregorian = false;
    bool weeks = false, months = false, years = false;
    std::vector<std::string> args;

    CLI::App app{
        "Calendars, conversions and date arithmetic over the Julian, Gregorian and "
        "national reform calendars.",
        "datelib"};
    app.set_version_flag("--version", "datelib " DATELIB_VERSION);
    app.require_subcommand(1);
    app.footer("Run 'datelib COMMAND --help' for a command's options; man datelib for more.");

    CLI::App* cal = app.add_subcommand("cal", "Show a month, or a whole year, as a grid");
    cal->add_option("MONTH YEAR", args, "[[MONTH] YEAR]; today's month by default")->type_name("");
    auto* region = cal->add_option("--region", calendarName,
                                   "The calendar of a region (a code that ncal -p lists)")
                       ->type_name("CC");
    auto* j = cal->add_flag("--julian", julian, "The proleptic Julian calendar");
    auto* g = cal->add_flag("--gregorian", gregorian, "The proleptic Gregorian calendar");
    region->excludes(j)->excludes(g);
    j->excludes(g);

    CLI::App* convert = app.add_subcommand("convert", "Show days in other calendars and forms");
    convert->add_option("DATE", args, "Dates; standard input, one a line, when none is given")
        ->type_name("");
    convert->add_option("--from", in, "The same as --in")->type_name("CAL");
    convert
        ->add_option("--to", c.to,
                     "What to show, in order (again, or with commas, for more): full, mdy, "
                     "european, day, month, iso, julian, gregorian, swedish, a region code, "
                     "iso-week, jdn, mjd, doy")
        ->type_name("TARGET")
        ->allow_extra_args(false)
        ->delimiter(',');
    addInputOptions(convert, in, yearStart);
    addOutputOptions(convert, c, abbreviate, noCentury);

    CLI::App* add = app.add_subcommand("add", "Move dates by days, weeks, months and years");
    add->add_option("DATE AMOUNT", args,
                    "A date, then amounts such as +14d -3w +2m +1y; without the date, the dates "
                    "of standard input")
        ->type_name("")
        ->required();
    add->add_flag("--clamp", c.clamp, "A day past the new month's end becomes its last day");
    addInputOptions(add, in, yearStart);
    addOutputOptions(add, c, abbreviate, noCentury);

    CLI::App* diff = app.add_subcommand("diff", "Count the days from one date to another");
    diff->add_option("FROM TO", args, "Two dates; without TO, each line of standard input")
        ->type_name("")
        ->required()
        ->expected(1, 2);
    auto* w = diff->add_flag("--weeks", weeks, "In weeks and days");
    auto* m = diff->add_flag("--months", months, "In months and days");
    auto* y = diff->add_flag("--years", years, "In years, months and days");
    w->excludes(m)->excludes(y);
    m->excludes(y);
    diff->add_flag("--clamp", c.clamp, "Count months as add --clamp moves them");
    diff->add_flag("--json", c.json, "Write one JSON object a line");
    addInputOptions(diff, in, yearStart);

    CLI::App* seq = app.add_subcommand("seq", "List the dates from one to another");
    seq->add_option("FROM TO STEP", args, "FROM, TO and a STEP such as +1w (+1d by default)")
        ->type_name("")
        ->required()
        ->expected(2, 3);
    seq->add_flag("--clamp", c.clamp, "A day past a month's end becomes its last day");
    addInputOptions(seq, in, yearStart);
    addOutputOptions(seq, c, abbreviate, noCentury);

    CLI::App* easter = app.add_subcommand("easter", "The date of Easter Sunday");
    easter->add_option("YEAR", args, "Years; standard input, one a line, when none is given")
        ->type_name("");
    easter->add_flag("--julian", julian, "By the Julian computus (the Orthodox Easter)");
    addOutputOptions(easter, c, abbreviate, noCentury);

    CLI::App* today = app.add_subcommand("today", "Today's date");
    addOutputOptions(today, c, abbreviate, noCentury);

    // A first word that is neither an option nor a command is most likely a mistyped command.
    if (argc > 1 && argv[1][0] != '-') {
        bool known = false;
        for (const CLI::App* sub : app.get_subcommands({}))
            known = known || sub->get_name() == argv[1];
        if (!known) {
            std::fprintf(stderr,
                         "datelib: '%s' is not a command: cal, convert, add, diff, seq, easter or "
                         "today\nRun 'datelib --help' for more information.\n",
                         argv[1]);
            return kBadUsage;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        const std::vector<CLI::App*> given = app.get_subcommands();
        const std::string name = given.empty() ? "" : " " + given.front()->get_name();
        std::fprintf(stderr, "datelib%s: %s\nRun 'datelib%s --help' for more information.\n",
                     name.c_str(), e.what(), name.c_str());
        return kBadUsage;
    }

    CLI::App* chosen = app.get_subcommands().front();
    problems = Problems(chosen->get_name());
    c.options =
        (abbreviate ? datelib::ABBREVIATE : 0) | (noCentury ? datelib::SUPPRESS_CENTURY : 0);
    if (!in.empty()) {
        c.in = in;
        c.reader.in = calendarNamed(in);
        if (!c.reader.in) return problems.usage("--in " + in + ": no such calendar");
    }
    if (!yearStart.empty()) {
        const auto start = yearStartNamed(yearStart);
        if (!start) return problems.usage("--year-start " + yearStart + ": not a day such as 3-25");
        if (in.empty()) return problems.usage("--year-start needs --in");
        c.reader.in = c.reader.in->withYearStart(*start);
    }

    int status = 0;
    if (chosen == cal) {
        if (julian) calendarName = "julian";
        if (gregorian) calendarName = "gregorian";
        status = runCal(c, args, calendarName);
    } else if (chosen == convert) {
        status = runConvert(c, args);
    } else if (chosen == add) {
        status = runAdd(c, args);
    } else if (chosen == diff) {
        status = runDiff(c, args, years ? 'y' : months ? 'm' : weeks ? 'w' : 'd');
    } else if (chosen == seq) {
        status = runSeq(c, args);
    } else if (chosen == easter) {
        status = runEaster(c, args, julian);
    } else {
        status = runToday(c);
    }
    if (!out.flush()) {
        std::fprintf(stderr, "datelib: cannot write the output\n");
        return kInputFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Only a failed allocation or a fault of the command-line parser's own set-up gets here.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datelib: %s\n", e.what());
        return kInputFailed;
    }
}
