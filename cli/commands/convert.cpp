// datelib convert: each date in other calendars and forms.
#include "../command.h"

namespace datelib::cli {
namespace {

// Reads each date as a day number and prints it in the requested calendars and forms, or with sed
// rewrites the dates inside each line. commands::convert binds the options to one ConvertOptions
// object, and runConvert sets up the printer from it before reading input. Input that fails is
// recorded in c.problems, which supplies the exit status at the end.
struct ConvertOptions {
    std::vector<std::string> dates;
    InputOptions input;
    OutputOptions output;
    OnError onError = OnError::skip;
    bool sed = false;
};

int runConvert(Context& c, const ConvertOptions& o) {
    auto printer = o.output.printer(c, o.sed ? isoOnly() : everyTarget(c));
    c.onError = o.onError;
    if (!printer) return kBadUsage;
    if (o.sed) {
        if (!checkSed(c, *printer)) return kBadUsage;
        eachInput(c, o.dates, 0, [&](std::string_view line, Where where) {
            // The day itself is not changed, so the callback just accepts it; the rewriting comes
            // from printing the same day in another form.
            rewriteDates(c, *printer, line, where, [](std::int32_t) { return true; });
            return true;
        });
        return c.problems.status();
    }
    eachInput(c, o.dates, 0, [&](std::string_view text, Where where) {
        std::int32_t jdn = 0;
        if (!readDate(c, text, where, jdn)) return false;
        printer->print(jdn);
        return true;
    });
    return c.problems.status();
}

}  // namespace

void commands::convert(CLI::App& app, Session& session) {
    auto o = newOptions<ConvertOptions>(session);
    CLI::App* convert = app.add_subcommand("convert", "Show days in other calendars and forms");
    setUsage(convert, "datelib convert [OPTIONS] [DATE...]");
    convert->add_option("DATE", o->dates, "Dates; standard input, one a line, when none is given")
        ->type_name("");
    // Both spellings write the same field, so the code that reads the input does not need to know
    // which was used.
    convert->add_option("--from", o->input.in, "The same as --in")->type_name("CAL");
    o->input.addTo(convert);
    o->input.addPatternsTo(convert);
    o->output.addTo(convert);
    addSedOption(convert, o->sed);
    addOnErrorOption(convert, o->onError);
    onRunReading(convert, session, o->input, [o](Context& c) { return runConvert(c, *o); });
}

}  // namespace datelib::cli
