// datelib easter: the date of Easter Sunday in given years.
#include <charconv>

#include "../command.h"

namespace datelib::cli {
namespace {

struct EasterOptions {
    std::vector<std::string> years;
    bool julian = false;
    OutputOptions output;
    OnError onError = OnError::skip;
};

int runEaster(Context& c, const EasterOptions& o) {
    auto printer = o.output.printer(c, isoOnly());
    if (!printer) return kBadUsage;
    c.onError = o.onError;
    const Computus computus = o.julian ? Computus::julian : Computus::gregorian;
    eachInput(c, o.years, 0, [&](std::string_view text, Where where) {
        const std::string_view digits = trim(text);
        int year = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
        const auto jdn = ec == std::errc() && end == digits.data() + digits.size() && year >= 1 &&
                                 year <= kLastDateYear
                             ? easterJdn(year, computus)
                             : std::nullopt;
        if (!jdn) c.problems.input(where, text, "not a year " + kYearsFromOne);
        if (!jdn) return false;
        printer->print(*jdn);
        return true;
    });
    return c.problems.status();
}

}  // namespace

void commands::easter(CLI::App& app, Session& session) {
    auto o = newOptions<EasterOptions>(session);
    CLI::App* easter = app.add_subcommand("easter", "The date of Easter Sunday");
    setUsage(easter, "datelib easter [OPTIONS] [YEAR...]");
    easter->add_option("YEAR", o->years, "Years; standard input, one a line, when none is given")
        ->type_name("");
    easter->add_flag("--julian", o->julian, "By the Julian computus (the Orthodox Easter)");
    o->output.addTo(easter);
    addOnErrorOption(easter, o->onError);
    onRun(easter, session, [o](Context& c) { return runEaster(c, *o); });
}

}  // namespace datelib::cli
