// datelib today: today's date.
#include "../command.h"

namespace datelib::cli {

void commands::today(CLI::App& app, Session& session) {
    auto o = newOptions<OutputOptions>(session);
    CLI::App* today = app.add_subcommand("today", "Today's date");
    o->addTo(today);
    onRun(today, session, [o](Context& c) {
        auto printer = o->printer(c, isoOnly());
        if (!printer) return kBadUsage;
        printer->print(todayJdn());
        return 0;
    });
}

}  // namespace datelib::cli
