// datelib add: dates moved by days, weeks, months and years.
#include "../command.h"

namespace datelib::cli {
namespace {

// Turns the command's words into steps of days, weeks and months, then moves each date by the
// whole list. The options are bound to one AddOptions object, which runAdd reads once parsing is
// done. Usage errors are returned before any date is read. A date travels as a day number that
// addAmounts changes in place, and then goes to the printer or, with sed, back into its line.
struct AddOptions {
    std::vector<std::string> args;  // the date (unless it is left to standard input), then amounts
    bool clamp = false;
    InputOptions input;
    OutputOptions output;
    OnError onError = OnError::skip;
    bool sed = false;
};

// Amounts in order, with neighbouring months and years joined into one step of months.
std::vector<Amount> joined(const std::vector<Amount>& amounts) {
    std::vector<Amount> out;
    for (Amount a : amounts) {
        // With clamping, +1y +3y as one step of 48 months takes 2024-02-29 to 2028-02-29, while
        // two steps would pass through 2025-02-28 and stay on the 28th. A day or week amount in
        // between keeps the steps apart: +1y +3d +2m stays 12 months, 3 days, 2 months.
        if (a.unit == Unit::year) a = Amount{a.count * 12, Unit::month};
        if (a.unit == Unit::month && !out.empty() && out.back().unit == Unit::month)
            out.back().count += a.count;
        else
            out.push_back(a);
    }
    return out;
}

int runAdd(Context& c, const AddOptions& o) {
    const std::vector<std::string>& args = o.args;
    // The first argument is the date unless it reads as an amount; then the dates come from
    // standard input.
    const bool dateGiven = !args.empty() && !amountNamed(args[0]);
    std::vector<Amount> amounts;
    for (std::size_t i = dateGiven ? 1 : 0; i < args.size(); ++i) {
        std::string why;
        const auto a = amountNamed(args[i], &why);
        if (!a && why == "not an amount") why += " such as +14d, -3w, +2m or +1y";
        if (!a) return c.problems.usage("\"" + args[i] + "\": " + why);
        amounts.push_back(*a);
    }
    if (amounts.empty()) return c.problems.usage("no amount to add (such as +14d)");
    amounts = joined(amounts);
    auto printer = o.output.printer(c, answerTargets(c));
    if (!printer) return kBadUsage;
    c.onError = o.onError;
    // Holds one date or none; eachInput turns to standard input when it is empty. The condition
    // also keeps args[0] from being read when there are no arguments.
    const std::vector<std::string> date(dateGiven ? 1 : 0, dateGiven ? args[0] : std::string());
    const Calendar calendar = countingCalendar(c);
    if (o.sed) {
        if (!checkSed(c, *printer)) return kBadUsage;
        eachInput(c, date, 0, [&](std::string_view line, Where where) {
            rewriteDates(c, *printer, line, where, [&](std::int32_t& jdn) {
                return addAmounts(jdn, amounts, o.clamp, calendar);
            });
            return true;
        });
        return c.problems.status();
    }
    eachInput(c, date, 0, [&](std::string_view text, Where where) {
        std::int32_t jdn = 0;
        if (!readDate(c, text, where, jdn)) return false;
        // On success jdn already holds the moved date, so print needs no second variable; a
        // failure is reported with the text as it was given.
        if (!addAmounts(jdn, amounts, o.clamp, calendar)) {
            c.problems.input(where, text, kOutOfRange);
            return false;
        }
        printer->print(jdn);
        return true;
    });
    return c.problems.status();
}

}  // namespace

void commands::add(CLI::App& app, Session& session) {
    auto o = newOptions<AddOptions>(session);
    CLI::App* add = app.add_subcommand("add", "Move dates by days, weeks, months and years");
    setUsage(add, "datelib add [OPTIONS] [DATE] AMOUNT...");
    add->add_option("DATE AMOUNT", o->args,
                    "A date, then amounts such as +14d -3w +2m +1y; without the date, the dates "
                    "of standard input")
        ->type_name("")
        ->required();
    add->add_flag("--clamp", o->clamp, "A day past the new month's end becomes its last day");
    o->input.addTo(add);
    o->input.addPatternsTo(add);
    o->output.addTo(add);
    addSedOption(add, o->sed);
    addOnErrorOption(add, o->onError);
    onRunReading(add, session, o->input, [o](Context& c) { return runAdd(c, *o); });
}

}  // namespace datelib::cli
