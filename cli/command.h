// What the subcommands share. Each subcommand is a file of cli/commands/ with one function,
// `commands::NAME(app, session)`, that adds the subcommand to the app with an options struct of
// its own and registers the callback that does its work; cli/CMakeLists.txt lists the names.
#ifndef DATELIB_CLI_COMMAND_H
#define DATELIB_CLI_COMMAND_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "dates.h"
#include "io.h"
#include "output.h"
#include "problems.h"

namespace datelib::cli {

// One run of the tool: the system it runs on, its standard output and error, and the exit
// status the chosen subcommand left. A parser built once reads many command lines (the
// fuzzers' do), each on its own system: the pointers are set for each run, and `resets` set
// every command's options back to their defaults before it, as a parser built afresh has them.
struct Session {
    System* system = nullptr;
    Writer* out = nullptr;
    Writer* err = nullptr;
    int status = 0;
    std::vector<std::function<void()>> resets;
};

// A command's options, bound to its parser's options and set back to `Options{}` before each run.
template <typename Options>
std::shared_ptr<Options> newOptions(Session& session) {
    auto o = std::make_shared<Options>();
    // A copy of defaults made once: g++ 12 at -O3 takes a temporary's strings moved into place
    // for uninitialized ones.
    session.resets.emplace_back([o] {
        static const Options kDefaults{};
        *o = kDefaults;
    });
    return o;
}

// What a line of input that cannot be used leaves in the output: nothing (skip), the line as it
// came (keep) or an empty line (blank), so that output lines can stay in step with input lines.
enum class OnError { skip, keep, blank };

// What a subcommand's work gets: where to write, where to report, and how to read dates.
struct Context {
    System& system;
    Writer& out;
    Problems& problems;
    DateReader reader;  // --in, --year-start
    std::string in;     // the name --in gave
    OnError onError = OnError::skip;
    bool json = false;        // a kept or blanked line is written as JSON's null
    bool wholeLines = false;  // -S: blank lines are lines to copy too
};

// Makes `work(context)` what `command` does when it is chosen: the context's problems report
// under the command's name, and the status `work` returns is the tool's.
template <typename Work>
void onRun(CLI::App* command, Session& session, Work work) {
    command->callback([command, &session, work = std::move(work)] {
        Problems problems(*session.err, command->get_name());
        Context c{*session.system, *session.out, problems, {}, {}};
        session.status = work(c);
    });
}

// --in and --year-start, for the commands that read dates; -i and --ignore-time for those that
// read dates of the calendar layer's forms.
struct InputOptions {
    std::string in, yearStart;
    std::vector<std::string> patterns;
    bool ignoreTime = false;

    void addTo(CLI::App* app);
    void addPatternsTo(CLI::App* app);
    // Sets the context's reader from the options; false after reporting a name that is no
    // calendar or no year start.
    bool apply(Context& c) const;
};

// As onRun, for a command that reads dates: `work` runs with the reader that `input` (--in,
// --year-start) names, or not at all when they name none.
template <typename Work>
void onRunReading(CLI::App* command, Session& session, const InputOptions& input, Work work) {
    onRun(command, session, [&input, work = std::move(work)](Context& c) {
        return input.apply(c) ? work(c) : kBadUsage;
    });
}

// The help texts' layout: CLI11's, with the usage line each command gives (setUsage) and an
// option's value named by its type name alone.
class HelpFormatter final : public CLI::Formatter {
  public:
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option_opts(const CLI::Option* option) const override;

    std::map<std::string, std::string, std::less<>> usages;  // by command name
};

// The usage line of `command`'s help after "Usage: ": "datelib diff [OPTIONS] FROM [TO]".
void setUsage(CLI::App* command, std::string usage);

// --on-error, for the commands that read standard input.
void addOnErrorOption(CLI::App* app, OnError& onError);

// -S, for the commands that write one date for each date they read.
void addSedOption(CLI::App* app, bool& sed);

// --format, --to, --json, --abbreviate and --suppress-century, for the commands that write dates.
struct OutputOptions {
    std::string format;  // a named form or a pattern; empty for the command's own
    std::vector<std::string> to;
    bool json = false;
    bool abbreviate = false, noCentury = false;

    void addTo(CLI::App* app);
    // The printer for the options (every form by default, or else `fallback`); none, after
    // reporting, for a name that is no form.
    std::optional<DatePrinter> printer(Context& c, std::vector<Target> fallback) const;
};

// Every form of a date; dates read in another calendar show first as that calendar reckons them,
// year start and all.
std::vector<Target> everyTarget(const Context& c, FormOptions options = {});
// What add and seq write by default: ISO 8601, or the words of the calendar --in named.
std::vector<Target> answerTargets(const Context& c);
std::vector<Target> isoOnly();

// Calls `use(text, where)` for each argument from `first` on, or for each line of standard
// input when there is none, until the output fails; `use` returns false for a text it could
// not use (after reporting it). Blank lines are skipped, and a line too long to be a date is
// reported without being read.
template <typename Use>
void eachInput(Context& c, const std::vector<std::string>& args, std::size_t first, Use&& use);

// The calendar months and years are counted in: the one --in named, or the labelling calendar.
inline Calendar countingCalendar(const Context& c) { return c.reader.in.value_or(labelCalendar()); }

// Reads `text` as the context's reader does; false after reporting why it did not read.
bool readDate(Context& c, std::string_view text, Where where, std::int32_t& jdn);

// -S: writes `line` with every date found in it replaced by what `printer` writes for the day
// `change` makes of it (false when the day cannot be changed: the date is then kept as it came
// and reported), and the rest of the line as it came.
template <typename Change>
void rewriteDates(Context& c, DatePrinter& printer, std::string_view line, Where where,
                  Change&& change);

// -S wants one form of each date, in the line: none, after reporting, for --json or several.
bool checkSed(Context& c, const DatePrinter& printer);

// What the --on-error mode leaves in the output for `line`, which could not be used.
void putFailedLine(Context& c, std::string_view line);

// Says, on a terminal, that the command waits for dates on standard input.
void promptIfTerminal(Context& c);

// The message for a result outside the range.
inline const std::string kOutOfRange = std::string("the result lies ") + kOutsideRange;

// The years a grid or an Easter can be asked for, in words: "not from 1 to 32767".
inline const std::string kYearsFromOne = "from 1 to " + std::to_string(kLastDateYear);

template <typename Use>
void eachInput(Context& c, const std::vector<std::string>& args, std::size_t first, Use&& use) {
    if (args.size() > first) {
        for (std::size_t i = first; i < args.size() && !c.out.failed(); ++i)
            if (!use(std::string_view(args[i]), Where{false, i + 1})) putFailedLine(c, args[i]);
        return;
    }
    promptIfTerminal(c);
    LineReader lines(c.system, 0);
    std::string_view line;
    for (std::size_t n = 1; !c.out.failed() && lines.next(line); ++n) {
        if (lines.cut()) {
            c.problems.input(Where{true, n}, line, "the line is too long to be a date");
            putFailedLine(c, {});
        } else if (trim(line).empty() && !c.wholeLines) {
            putFailedLine(c, line);  // no failure, but a line of output all the same
        } else if (!use(line, Where{true, n})) {
            putFailedLine(c, line);
        }
    }
    if (!lines.ok()) c.problems.system("cannot read standard input", lines.error());
}

template <typename Change>
void rewriteDates(Context& c, DatePrinter& printer, std::string_view line, Where where,
                  Change&& change) {
    std::size_t at = 0;
    while (const auto found = c.reader.find(line, at)) {
        c.out.put(line.substr(at, found->begin - at));
        const std::string_view text = line.substr(found->begin, found->end - found->begin);
        std::int32_t jdn = found->jdn;
        if (change(jdn)) {
            printer.put(jdn);
        } else {
            c.problems.input(where, text, kOutOfRange);
            c.out.put(text);
        }
        at = found->end;
    }
    c.out.put(line.substr(at));
    c.out.put('\n');
}

}  // namespace datelib::cli

// The subcommands' functions, generated from the list in cli/CMakeLists.txt.
#include "command_list.h"

#endif  // DATELIB_CLI_COMMAND_H
