// datelib seq: the dates from one to another, a step apart.
#include "../command.h"

namespace datelib::cli {
namespace {

struct SeqOptions {
    std::vector<std::string> args;  // FROM, TO and an optional STEP
    bool clamp = false;
    InputOptions input;
    OutputOptions output;
};

int runSeq(Context& c, const SeqOptions& o) {
    const std::vector<std::string>& args = o.args;
    if (args.size() < 2 || args.size() > 3)
        return c.problems.usage("give FROM, TO and an optional STEP");
    Amount step{1, Unit::day};
    if (args.size() == 3) {
        std::string why;
        const auto a = amountNamed(args[2], &why);
        if (!a && why == "not an amount") why = "not a step such as +1d, -1w, +1m or +1y";
        if (!a) return c.problems.usage("\"" + args[2] + "\": " + why);
        if (a->count == 0) return c.problems.usage("a step of 0 never reaches TO");
        step = *a;
    }
    auto printer = o.output.printer(c, answerTargets(c));
    if (!printer) return kBadUsage;
    std::int32_t from = 0, to = 0;
    const bool fromRead = readDate(c, args[0], Where{false, 1}, from);  // both are reported
    if (!readDate(c, args[1], Where{false, 2}, to) || !fromRead) return c.problems.status();
    // Each date is FROM and k steps, so that months kept at the 31st stay there.
    const Calendar calendar = countingCalendar(c);
    for (std::int64_t k = 0; !c.out.failed(); ++k) {
        std::int32_t jdn = from;
        if (!addAmount(jdn, Amount{step.count * k, step.unit}, o.clamp, calendar)) break;
        if (step.count > 0 ? jdn > to : jdn < to) break;
        printer->print(jdn);
    }
    return c.problems.status();
}

}  // namespace

void commands::seq(CLI::App& app, Session& session) {
    auto o = newOptions<SeqOptions>(session);
    CLI::App* seq = app.add_subcommand("seq", "List the dates from one to another");
    setUsage(seq, "datelib seq [OPTIONS] FROM TO [STEP]");
    seq->add_option("FROM TO STEP", o->args, "FROM, TO and a STEP such as +1w (+1d by default)")
        ->type_name("")
        ->required()
        ->expected(2, 3);
    seq->add_flag("--clamp", o->clamp, "A day past a month's end becomes its last day");
    o->input.addTo(seq);
    o->input.addPatternsTo(seq);
    o->output.addTo(seq);
    onRunReading(seq, session, o->input, [o](Context& c) { return runSeq(c, *o); });
}

}  // namespace datelib::cli
