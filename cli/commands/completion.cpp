// datelib completion bash|zsh|fish: the shell's completion script, made from the commands and
// options themselves, so that it cannot fall behind them. The build writes all three for
// installing; the command is left out of the help.
#include <set>

#include "../command.h"

namespace datelib::cli {
namespace {

// The words an option's value can be, by its type name; none for a free value.
std::string valuesOf(const CLI::Option& option) {
    // The type name set when an option was declared is the key here, so a new option gets value
    // completion by reusing one of these names or by spelling its choices with bars.
    const std::string type = option.get_type_name();
    std::string calendars;
    if (type == "CAL" || type == "TARGET") {
        for (const NamedCalendar& c : namedCalendars()) calendars += std::string(c.name) + " ";
        for (const Region& r : regions()) calendars += std::string(r.code) + " ";
        // Only systems that systemNamed accepts are offered, so a completed name is one that the
        // commands can look up.
        for (const datelib::SystemInfo& s : datelib::System::all())
            if (systemNamed(s.name)) calendars += std::string(s.name) + " ";
    }
    if (type == "CAL") return calendars;
    if (type == "TARGET")
        return "full mdy european day month iso iso-week jdn mjd doy " + calendars;
    if (type == "WHEN") return "auto always never";
    if (type == "FORM") return "mdy day month full european iso";
    // A type name such as "a|b" is itself the list of choices and becomes "a b".
    if (type.find('|') != std::string::npos) {
        std::string words = type;
        for (char& ch : words) ch = ch == '|' ? ' ' : ch;
        return words;
    }
    return {};
}

// One option as the three script writers need it. An empty values with takesValue set means that a
// value is expected but there are no words to suggest.
struct OptionInfo {
    std::vector<std::string> names;  // "-f", "--format"
    std::string about, values;
    bool takesValue;
};

struct CommandInfo {
    std::string name, about;
    std::vector<OptionInfo> options;
};

std::vector<CommandInfo> commandsOf(const CLI::App& app) {
    std::vector<CommandInfo> out;
    // The empty filter makes CLI11 return all subcommands; the overload without an argument would
    // give just those parsed from the current command line.
    for (const CLI::App* sub : app.get_subcommands({})) {
        // The completion command puts itself in the empty group, so it is left out of its own
        // scripts.
        if (sub->get_group().empty()) continue;  // hidden
        CommandInfo c{sub->get_name(), sub->get_description(), {}};
        for (const CLI::Option* o : sub->get_options()) {
            if (o->get_positional()) continue;
            // The maximum is tested, not the minimum, so an option whose value may be omitted,
            // such as cal --color, still counts as taking one.
            const bool takesValue = o->get_expected_max() > 0 && !o->get_type_name().empty();
            OptionInfo info{{}, o->get_description(), valuesOf(*o), takesValue};
            for (const std::string& s : o->get_snames()) info.names.push_back("-" + s);
            for (const std::string& l : o->get_lnames()) info.names.push_back("--" + l);
            c.options.push_back(std::move(info));
        }
        out.push_back(std::move(c));
    }
    return out;
}

// `text` inside single quotes of a shell.
std::string shellQuoted(std::string_view text) {
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char ch : text) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return q + "'";
}

// The script works in three stages: the first word completes to a command name, a word after an
// option that takes a value completes to its values, and any other word completes to the command's
// options.
void bash(Writer& out, const std::vector<CommandInfo>& commands) {
    std::string names;
    for (const CommandInfo& c : commands) names += c.name + " ";
    out.put(
        "# bash completion for datelib (datelib completion bash)\n_datelib() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
        "        COMPREPLY=($(compgen -W " +
        shellQuoted(names + "--help --version") +
        " -- \"$cur\"))\n        return\n    fi\n    case \"${COMP_WORDS[1]} $prev\" in\n");
    for (const CommandInfo& c : commands)
        for (const OptionInfo& o : c.options) {
            if (!o.takesValue) continue;
            std::string patterns;
            // The pattern pairs the command with the previous word, as in 'cal --region'|'cal
            // --in', because the same option can have different values in another command.
            for (const std::string& n : o.names)
                patterns.append(patterns.empty() ? "" : "|").append(shellQuoted(c.name + " " + n));
            out.put("        " + patterns + ")\n");
            // The return keeps the second case from replacing the values with option names. With
            // no values the word list is empty and nothing is suggested.
            out.put("            COMPREPLY=($(compgen -W " + shellQuoted(o.values) +
                    " -- \"$cur\")); return ;;\n");
        }
    out.put("    esac\n    case ${COMP_WORDS[1]} in\n");
    for (const CommandInfo& c : commands) {
        std::string words;
        for (const OptionInfo& o : c.options)
            for (const std::string& n : o.names) words += n + " ";
        out.put("        " + c.name + ") COMPREPLY=($(compgen -W " + shellQuoted(words) +
                " -- \"$cur\")) ;;\n");
    }
    out.put("    esac\n}\ncomplete -F _datelib datelib\n");
}

// `text` in a zsh _arguments description: brackets and colons escaped.
std::string zshText(std::string_view text) {
    std::string t;
    for (const char ch : text) {
        // In an _arguments entry a bracket would end the description and a colon would start the
        // next field; the backslash is escaped because it is the escape character itself.
        if (ch == '[' || ch == ']' || ch == ':' || ch == '\\') t += '\\';
        t += ch;
    }
    return t;
}

void zsh(Writer& out, const std::vector<CommandInfo>& commands) {
    out.put(
        "#compdef datelib\n# zsh completion for datelib (datelib completion zsh)\n"
        "_datelib() {\n    local -a commands\n    commands=(\n");
    for (const CommandInfo& c : commands)
        out.put("        " + shellQuoted(c.name + ":" + c.about) + "\n");
    // Dropping the first word and lowering CURRENT to match makes the subcommand look like the
    // command itself, so _arguments counts its options and arguments from there.
    out.put(
        "    )\n    if (( CURRENT == 2 )); then\n        _describe command commands\n"
        "        return\n    fi\n    shift words\n    (( CURRENT-- ))\n    case $words[1] in\n");
    for (const CommandInfo& c : commands) {
        out.put("        " + c.name + ")\n            _arguments");
        for (const OptionInfo& o : c.options)
            for (const std::string& n : o.names) {
                std::string entry = n + "[" + zshText(o.about) + "]";
                // A list gives an entry such as --color[...]:value:(auto always never). A single
                // space as the action tells zsh that a value is required but cannot be completed.
                if (o.takesValue)
                    entry += ":value:" + (o.values.empty() ? " " : "(" + o.values + ")");
                out.put(" \\\n                " + shellQuoted(entry));
            }
        // The last entry accepts any number of further arguments without suggesting any, and also
        // ends the continued lines begun above.
        out.put(" \\\n                '*:argument: ' ;;\n");
    }
    out.put("    esac\n}\n_datelib \"$@\"\n");
}

void fish(Writer& out, const std::vector<CommandInfo>& commands) {
    out.put("# fish completion for datelib (datelib completion fish)\ncomplete -c datelib -f\n");
    // The condition limits command names to the point where no subcommand has been typed; the
    // options below wait until theirs has been seen.
    for (const CommandInfo& c : commands)
        out.put("complete -c datelib -n __fish_use_subcommand -a " + c.name + " -d " +
                shellQuoted(c.about) + "\n");
    for (const CommandInfo& c : commands)
        for (const OptionInfo& o : c.options) {
            std::string line =
                "complete -c datelib -n " + shellQuoted("__fish_seen_subcommand_from " + c.name);
            // A name of two characters is a dash and one letter, so "-y" gives -s y; a longer one
            // loses both dashes, so "--format" gives -l format.
            for (const std::string& n : o.names)
                line += n.size() == 2 ? " -s " + n.substr(1) : " -l " + n.substr(2);
            // -r says that a value must follow; -x adds that files are not offered, which suits a
            // closed list of words.
            if (o.takesValue) line += o.values.empty() ? " -r" : " -x -a " + shellQuoted(o.values);
            out.put(line + " -d " + shellQuoted(o.about) + "\n");
        }
}

}  // namespace

void commands::completion(CLI::App& app, Session& session) {
    auto shell = newOptions<std::string>(session);
    CLI::App* completion = app.add_subcommand("completion", "The shell's completion script");
    completion->group("");  // not in the help
    completion->add_option("SHELL", *shell, "bash, zsh or fish")
        ->required()
        ->check(CLI::IsMember({"bash", "zsh", "fish"}));
    // The commands are gathered when the callback runs, not here, so subcommands registered after
    // this one are included too. The callback holds app by reference, so app must outlive it.
    onRun(completion, session, [shell, &app](Context& c) {
        const std::vector<CommandInfo> commands = commandsOf(app);
        if (*shell == "bash") bash(c.out, commands);
        if (*shell == "zsh") zsh(c.out, commands);
        if (*shell == "fish") fish(c.out, commands);
        return 0;
    });
}

}  // namespace datelib::cli
