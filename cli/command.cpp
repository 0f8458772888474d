/*
 * Binds the options that subcommands share to CLI11 and turns their values into a reader of dates
 * and a printer of targets. InputOptions::apply fills the context's reader and has to run before
 * OutputOptions::printer, checkSed and answerTargets, which look at that reader to choose
 * calendars and defaults. A bad option is reported where it is found, and the false or empty
 * result tells the command to stop. Input that fails later goes through readDate and putFailedLine
 * instead, and the run goes on.
 */
#include "command.h"

namespace datelib::cli {

void InputOptions::addTo(CLI::App* app) {
    app->add_option("--in", in,
                    "Read the dates in this calendar: julian, gregorian, swedish, england, "
                    "scotland, a region code (GB, RU, ...; see datelib regions) or a calendar "
                    "system (hebrew, islamic-civil, persian, ...; see datelib(1))")
        ->type_name("CAL");
    app->add_option("--year-start", yearStart,
                    "With --in: the day the year begins on, up to LASTYEAR (by default the year "
                    "before the calendar's reform): 3-25 or 3-25:1751")
        ->type_name("M-D[:LASTYEAR]");
}

void InputOptions::addPatternsTo(CLI::App* app) {
    // A vector option would otherwise take the arguments after it as more patterns; with
    // allow_extra_args(false) each -i takes one, and the dates that follow stay positional.
    app->add_option("-i,--input-format", patterns,
                    "Read dates by this pattern (see man datelib); again for more, tried in "
                    "order: '%d/%m/%Y' -i '%-d %B %Y'")
        ->type_name("PATTERN")
        ->allow_extra_args(false);
    app->add_flag("--ignore-time", ignoreTime,
                  "Read a date followed by a time of day as the date: 1991-07-13T10:00, "
                  "'1991-07-13 10:00:00+02:00'");
}

// Stops at the first option it refuses, with the reader perhaps partly set, so the context is of
// no use after false.
bool InputOptions::apply(Context& c) const {
    const auto refuse = [&](const std::string& why) {
        c.problems.usage(why);
        return false;
    };
    if (!in.empty()) {
        c.in = in;
        c.reader.in = calendarNamed(in);
        // Calendar names win: a system is looked up only when no calendar has the name, so --in
        // sets one of the two and never both.
        if (!c.reader.in) c.reader.system = systemNamed(in);
        if (!c.reader.in && !c.reader.system) return refuse("--in " + in + ": no such calendar");
    }
    c.reader.patterns = patterns;
    c.reader.ignoreTime = ignoreTime;
    if (c.reader.system && !patterns.empty())
        return refuse("-i: " + in + " is read in its own forms, not by a pattern");
    if (!yearStart.empty()) {
        if (in.empty()) return refuse("--year-start needs --in");
        if (c.reader.system) return refuse("--year-start: " + in + " has years of its own");
        std::string why;
        // The dereference holds because the checks above leave only one case: --in was given and
        // named a calendar, not a system. The year start is applied to that calendar in place.
        if (!applyYearStart(yearStart, *c.reader.in, why))
            return refuse("--year-start " + yearStart + ": " + why);
    }
    return true;
}

// A command without a line stored by setUsage gets CLI11's own usage text.
std::string HelpFormatter::make_usage(const CLI::App* app, std::string name) const {
    const auto usage = usages.find(app->get_name());
    if (usage == usages.end()) return CLI::Formatter::make_usage(app, std::move(name));
    return "Usage: " + usage->second + "\n";
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    std::string text;
    // A type size of 0 marks an option that takes no value, so there is nothing to show after its
    // name.
    if (option->get_type_size() != 0 && !option->get_type_name().empty())
        text = " " + option->get_type_name();
    if (!option->get_excludes().empty()) {
        text += " Excludes:";
        for (const CLI::Option* other : option->get_excludes()) text += " " + other->get_name();
    }
    return text;
}

void setUsage(CLI::App* command, std::string usage) {
    // The usage lines live in the formatter, keyed by command name; a command whose formatter is
    // of another class is left alone.
    if (auto* help = dynamic_cast<HelpFormatter*>(command->get_formatter().get()))
        help->usages[command->get_name()] = std::move(usage);
}

void addOnErrorOption(CLI::App* app, OnError& onError) {
    app->add_option_function<std::string>(
           "--on-error",
           [&onError](const std::string& mode) {
               // The check below runs before this callback, so the last branch can only mean
               // "skip". onError is held by reference and must outlive the parser.
               onError = mode == "keep"    ? OnError::keep
                         : mode == "blank" ? OnError::blank
                                           : OnError::skip;
           },
           "What a line that cannot be used leaves in the output: skip (nothing), keep (the "
           "line) or blank (an empty line)")
        ->check([](const std::string& mode) {
            // CLI11 takes an empty string from a check as success and any other as the error
            // message.
            return mode == "skip" || mode == "keep" || mode == "blank"
                       ? std::string()
                       : "\"" + mode + "\" is not one of skip, keep and blank";
        })
        ->type_name("skip|keep|blank");
}

void addSedOption(CLI::App* app, bool& sed) {
    app->add_flag("-S,--sed-mode", sed,
                  "Rewrite only the dates found inside each line, as sed would, and copy the "
                  "rest and the lines without one: a column of a CSV file in a pipe");
}

// Needs the finished printer, since it counts its targets. On success it sets wholeLines, which
// makes eachInput hand over blank lines too, so that they are copied and not treated as unusable.
bool checkSed(Context& c, const DatePrinter& printer) {
    if (c.reader.system) {
        c.problems.usage("-S: dates of " + c.in + " are not looked for inside lines");
        return false;
    }
    if (printer.json() || printer.targets() != 1) {
        c.problems.usage("-S writes one form in place of each date: give -f or one --to");
        return false;
    }
    c.wholeLines = true;
    return true;
}

void OutputOptions::addTo(CLI::App* app) {
    app->add_option("--to", to,
                    "What to show, in order (again, or with commas, for more): full, mdy, "
                    "european, day, month, iso, a calendar or calendar system as --in names "
                    "them, iso-week, jdn, mjd, doy; all for every form and system")
        ->type_name("TARGET")
        ->allow_extra_args(false)
        ->delimiter(',');
    app->add_option("-f,--format", format,
                    "Write dates as one of mdy, day, month, full, european, iso, or by a "
                    "pattern such as '%A, %B %-d, %Y' (see man datelib), in the calendar of --in")
        ->type_name("FORM");
    app->add_flag("--json", json, "Write one JSON object a line");
    app->add_flag("--abbreviate", abbreviate, "Names of three letters in the named forms");
    app->add_flag("--suppress-century", noCentury,
                  "Two-digit years after 1899 in the mdy form (lossy: they read back as other "
                  "years)");
}

// Targets come out in a fixed order: the one of --format first, then those of --to as given. The
// fallback is used only when both are absent and --json is not set.
std::optional<DatePrinter> OutputOptions::printer(Context& c, std::vector<Target> fallback) const {
    const FormOptions options{abbreviate, noCentury};
    std::vector<Target> targets;
    if (!format.empty()) {
        auto t = targetNamed(format, options);
        // A percent sign decides for a pattern whatever targetNamed answered; without one, only a
        // named form or iso passes, so a calendar name is refused here and belongs to --to.
        if (format.find('%') != std::string::npos) {
            t = patternTarget(format, countingCalendar(c));  // the calendar the dates are read in
        } else if (!t || (t->kind != Target::pattern && t->kind != Target::iso)) {
            c.problems.usage("--format " + format + ": not one of " + std::string(kFormatNames) +
                             ", nor a pattern");
            return std::nullopt;
        }
        targets.push_back(std::move(*t));
    }
    for (const std::string& name : to) {
        // "all": every form, then every calendar system.
        if (name == "all") {
            for (Target& t : allTargets(options)) targets.push_back(std::move(t));
            for (const datelib::SystemInfo& s : datelib::System::all())
                if (auto t = targetNamed(s.name, options); t && t->kind == Target::inSystem)
                    targets.push_back(std::move(*t));
            continue;
        }
        auto t = targetNamed(name, options);
        if (!t) {
            c.problems.usage("--to " + name + ": no such calendar or form");
            return std::nullopt;
        }
        // When --to repeats the name of --in, the target takes the reader's calendar: with --in GB
        // --year-start 3-25:1751 --to GB, dates are written with the same year start they were
        // read with.
        if (t->kind == Target::calendar && name == c.in) t->in = *c.reader.in;  // its year start
        targets.push_back(std::move(*t));
    }
    if (targets.empty()) targets = json ? everyTarget(c, options) : std::move(fallback);
    // putFailedLine reads this flag later, to write null for a line it keeps or blanks.
    c.json = json;
    return DatePrinter(c.out, std::move(targets), json);
}

std::vector<Target> everyTarget(const Context& c, FormOptions options) {
    std::vector<Target> targets = allTargets(options);
    if (c.reader.system) {
        targets.insert(targets.begin(), *targetNamed(c.in, options));
    } else if (c.reader.in) {
        // The julian target serves only as a mould of the calendar kind; its name and calendar are
        // both replaced.
        Target t = *targetNamed("julian");
        t.name = c.in;
        t.in = *c.reader.in;
        targets.insert(targets.begin(), std::move(t));
    }
    return targets;
}

std::vector<Target> answerTargets(const Context& c) {
    if (!c.reader.in && !c.reader.system) return isoOnly();
    // With a calendar or system set, everyTarget puts that one in front, so the first target is
    // the one --in named.
    return {everyTarget(c).front()};
}

std::vector<Target> isoOnly() { return {*targetNamed("iso")}; }

// The reader only says why a text failed; the report with its position is made here, so a caller
// has nothing to add after false.
bool readDate(Context& c, std::string_view text, Where where, std::int32_t& jdn) {
    std::string why;
    if (c.reader.read(text, jdn, why)) return true;
    c.problems.input(where, text, why);
    return false;
}

// For a bad line "foo", skip writes nothing, keep writes "foo" and blank an empty line. Under
// --json both keep and blank write null, so that each output line is still JSON.
void putFailedLine(Context& c, std::string_view line) {
    if (c.onError == OnError::skip) return;
    if (c.json)
        c.out.put("null");
    else if (c.onError == OnError::keep)
        c.out.put(line);
    c.out.put('\n');
}

void promptIfTerminal(Context& c) {
    if (c.system.isTerminal(0))
        c.problems.note("reading dates from standard input, one a line (end with Ctrl-D)");
}

}  // namespace datelib::cli
