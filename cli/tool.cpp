#include "tool.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"

#ifndef DATELIB_VERSION
#define DATELIB_VERSION "unknown"
#endif

namespace datelib::cli {
namespace {

// A first word that is neither an option nor a command is most likely a mistyped command; true
// after saying so.
bool refusedAsNoCommand(const CLI::App& app, Writer& err, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return false;
    std::vector<std::string> listed;  // the commands the help lists
    for (const CLI::App* sub : app.get_subcommands({})) {
        if (sub->get_name() == argv[1]) return false;
        if (!sub->get_group().empty()) listed.push_back(sub->get_name());
    }
    std::string names;
    for (std::size_t i = 0; i < listed.size(); ++i)
        names += (i == 0 ? "" : i + 1 == listed.size() ? " or " : ", ") + listed[i];
    Problems(err, "").usage("'" + std::string(argv[1]) + "' is not a command: " + names);
    return true;
}

// The chosen subcommand's name, or "" before one is chosen.
std::string chosen(CLI::App& app) {
    const std::vector<CLI::App*> given = app.get_subcommands();
    return given.empty() ? "" : given.front()->get_name();
}

// --help and --version (exit status 0) write to standard output; anything else is a command
// line the tool cannot run.
int parseError(CLI::App& app, Session& session, const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {
        std::ostringstream text;
        app.exit(e, text, text);
        session.out->put(text.str());  // libc++ 16 has no view() on string streams
        return 0;
    }
    return Problems(*session.err, chosen(app)).usage(e.what());
}

// The command line for CLI11, last word first. A "--" after the command's first word ends its
// options, yet CLI11 drops the words after it once the command's positionals have a value
// ("add 1/1/2000 -- +1d"); where none of those words could be taken for an option anyway, the
// "--" is left out, which means the same.
std::vector<std::string> wordsForParser(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    const auto mark =
        std::find(words.begin() + std::min<std::ptrdiff_t>(2, words.size()), words.end(), "--");
    const auto optionLike = [](const std::string& w) {
        return w.size() > 1 && w[0] == '-' && !std::isdigit(static_cast<unsigned char>(w[1]));
    };
    if (mark != words.end() && std::none_of(mark + 1, words.end(), optionLike)) words.erase(mark);
    std::reverse(words.begin(), words.end());
    return words;
}

}  // namespace

struct Tool::Parser {
    Session session;
    CLI::App app{
        "Calendars, conversions and date arithmetic over the Julian, Gregorian and "
        "national reform calendars.",
        "datelib"};

    Parser() {
        app.set_version_flag("--version", "datelib " DATELIB_VERSION);
        app.require_subcommand(1);
        app.footer("Run 'datelib COMMAND --help' for a command's options; man datelib for more.");
        app.formatter(std::make_shared<HelpFormatter>());
        commands::addAll(app, session);
    }
};

Tool::Tool() : parser_(std::make_unique<Parser>()) {}
Tool::~Tool() = default;

int Tool::run(int argc, char** argv, System& system) {
    Writer out(system, 1), err(system, 2);
    Session& session = parser_->session;
    CLI::App& app = parser_->app;
    session.system = &system;
    session.out = &out;
    session.err = &err;
    session.status = 0;
    for (const auto& reset : session.resets) reset();
    app.clear();
    if (refusedAsNoCommand(app, err, argc, argv)) return kBadUsage;
    try {
        app.parse(wordsForParser(argc, argv));  // runs the chosen subcommand's callback
    } catch (const CLI::ParseError& e) {
        session.status = parseError(app, session, e);
    }
    if (!out.flush()) {
        Problems(err, chosen(app)).system("cannot write the output", out.error());
        return kInputFailed;
    }
    return session.status;
}

int run(int argc, char** argv, System& system) { return Tool().run(argc, argv, system); }

}  // namespace datelib::cli
