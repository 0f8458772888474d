// datelib diff: the distance from one date to others, in days or in larger units.
#include "../command.h"

namespace datelib::cli {
namespace {

// Reads one starting date, then prints its distance to each other date, taken from the second
// argument or from standard input. The flags choose the largest unit through largest(), and the
// parser allows one of them at most. runDiff reads FROM first because each later result depends on
// it, and ends at once if it fails.
struct DiffOptions {
    std::vector<std::string> dates;
    bool weeks = false, months = false, years = false;
    bool clamp = false;
    bool json = false;
    InputOptions input;
    OnError onError = OnError::skip;

    Unit largest() const {
        return years ? Unit::year : months ? Unit::month : weeks ? Unit::week : Unit::day;
    }
};

int runDiff(Context& c, const DiffOptions& o) {
    // The parser already sets the same limits; the check here is what lets dates[0] be read
    // without a further test.
    if (o.dates.empty() || o.dates.size() > 2)
        return c.problems.usage(
            "give FROM and TO, or FROM alone with the TO dates on standard input");
    std::int32_t from = 0;
    // The status returned relies on readDate having recorded the failure in c.problems. The
    // on-error choice is stored after this, so it governs only the TO dates.
    if (!readDate(c, o.dates[0], Where{false, 1}, from)) return c.problems.status();
    c.onError = o.onError;
    c.json = o.json;
    const Calendar calendar = countingCalendar(c);
    // Starting at index 1 skips FROM, which has been read already; when it is the only argument,
    // the TO dates come from standard input.
    eachInput(c, o.dates, 1, [&](std::string_view text, Where where) {
        std::int32_t to = 0;
        if (!readDate(c, text, where, to)) return false;
        printDifference(c.out, difference(from, to, o.largest(), o.clamp, calendar), o.json);
        return true;
    });
    return c.problems.status();
}

}  // namespace

void commands::diff(CLI::App& app, Session& session) {
    auto o = newOptions<DiffOptions>(session);
    CLI::App* diff = app.add_subcommand("diff", "Count the days from one date to another");
    setUsage(diff, "datelib diff [OPTIONS] FROM [TO]");
    diff->add_option("FROM TO", o->dates, "Two dates; without TO, each line of standard input")
        ->type_name("")
        ->required()
        ->expected(1, 2);
    auto* w = diff->add_flag("--weeks", o->weeks, "In weeks and days");
    auto* m = diff->add_flag("--months", o->months, "In months and days");
    auto* y = diff->add_flag("--years", o->years, "In years, months and days");
    w->excludes(m)->excludes(y);
    m->excludes(y);
    diff->add_flag("--clamp", o->clamp, "Count months as add --clamp moves them");
    diff->add_flag("--json", o->json, "Write one JSON object a line");
    o->input.addTo(diff);
    o->input.addPatternsTo(diff);
    addOnErrorOption(diff, o->onError);
    onRunReading(diff, session, o->input, [o](Context& c) { return runDiff(c, *o); });
}

}  // namespace datelib::cli
