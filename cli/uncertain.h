// What the edtf and gedcom subcommands share: one line of text or one JSON object for each value
// read, with its canonical form, its level or kind, and its bounds as ISO 8601 dates.
#ifndef DATELIB_CLI_UNCERTAIN_H
#define DATELIB_CLI_UNCERTAIN_H

#include <optional>
#include <string>
#include <string_view>

#include <datelib/edtf.h>

#include "command.h"

namespace datelib::cli {

// The options of both subcommands.
struct UncertainOptions {
    std::vector<std::string> values;
    bool json = false;
    OnError onError = OnError::skip;
    InputOptions input;
};

// One value as read: the input, and either the reason it was refused (with the byte) or its
// canonical text, its level ("level 2") or kind ("between"), its bounds and, for GEDCOM, its
// EDTF.
struct Reading {
    std::string_view input;
    bool valid = false;
    std::string_view errorText;
    std::size_t offset = 0;
    std::string canonical;
    std::string levelKey;    // "level" or "kind"
    std::string levelValue;  // "1" or "\"between\"" as JSON writes it
    std::string levelText;   // "level 1" or "between" as the text line writes it
    edtf::Bounds bounds;
    std::optional<std::string> edtf;
};

inline void putJsonString(Writer& out, std::string_view s) {
    out.put('"');
    for (const char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out.put('\\');
            out.put(ch);
        } else if (u < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out.put("\\u00");
            out.put(kHex[u >> 4]);
            out.put(kHex[u & 15]);
        } else {
            out.put(ch);
        }
    }
    out.put('"');
}

// An end as ISO 8601, or none where it is open or unknown.
inline std::optional<std::string> isoOf(const edtf::Bound& b, bool inCalendar) {
    if (!inCalendar || b.kind != edtf::Bound::Kind::day) return std::nullopt;
    return edtf::isoDate(b.jdn);
}

inline void putJsonBound(Writer& out, std::string_view key, const edtf::Bound& b, bool in) {
    out.put(",\"");
    out.put(key);
    out.put("\":");
    if (const auto s = isoOf(b, in))
        putJsonString(out, *s);
    else
        out.put("null");
}

// The text of an end: an ISO date, "open" or "unknown".
inline std::string textOf(const edtf::Bound& b, bool inCalendar) {
    if (const auto s = isoOf(b, inCalendar)) return *s;
    return inCalendar && b.kind == edtf::Bound::Kind::open ? "open" : "unknown";
}

// Writes one reading; a refused one goes into its object (JSON), or to the problems, and then
// report is false.
inline bool report(Context& c, const Reading& r, bool json, Where where) {
    Writer& out = c.out;
    if (json) {
        out.put("{\"input\":");
        putJsonString(out, r.input);
        out.put(r.valid ? ",\"valid\":true," : ",\"valid\":false,");
        putJsonString(out, r.levelKey);
        out.put(':');
        out.put(r.valid ? std::string_view(r.levelValue) : std::string_view("null"));
        out.put(",\"canonical\":");
        if (r.valid)
            putJsonString(out, r.canonical);
        else
            out.put("null");
        const bool in = r.valid && r.bounds.inCalendar;
        putJsonBound(out, "earliest", r.bounds.strict.earliest, in);
        putJsonBound(out, "latest", r.bounds.strict.latest, in);
        putJsonBound(out, "earliest_fuzzy", r.bounds.fuzzy.earliest, in);
        putJsonBound(out, "latest_fuzzy", r.bounds.fuzzy.latest, in);
        out.put(",\"error\":");
        if (r.valid) {
            out.put("null,\"offset\":null}\n");
        } else {
            putJsonString(out, r.errorText);
            out.put(",\"offset\":");
            out.put(static_cast<long long>(r.offset));
            out.put("}\n");
        }
        return true;
    }
    if (!r.valid) {
        c.problems.input(where, r.input,
                         std::string(r.errorText) + " (at byte " + std::to_string(r.offset) + ")");
        return false;
    }
    const bool in = r.bounds.inCalendar;
    out.put(r.canonical);
    out.put("  ");
    out.put(r.levelText);
    out.put("  from ");
    out.put(textOf(r.bounds.strict.earliest, in));
    out.put(" to ");
    out.put(textOf(r.bounds.strict.latest, in));
    if (!(r.bounds.fuzzy == r.bounds.strict)) {
        out.put(" (fuzzy ");
        out.put(textOf(r.bounds.fuzzy.earliest, in));
        out.put(" to ");
        out.put(textOf(r.bounds.fuzzy.latest, in));
        out.put(')');
    }
    if (!in) out.put("  (no such day in that calendar)");
    if (r.edtf) {
        out.put("  edtf ");
        out.put(*r.edtf);
    }
    out.put('\n');
    return true;
}

// A value of either format read into a Reading: `Format` names the format's parse, errorText,
// toString and bounds, its level or kind (`describe(value, reading)`), and the JSON key for it.
template <typename Format>
Reading readingOf(std::string_view text, const Calendar& calendar) {
    Reading r;
    r.input = text;
    r.levelKey = Format::kLevelKey;
    const auto p = Format::parse(text);
    if (!p) {
        r.errorText = Format::errorText(p.error);
        r.offset = p.offset;
        return r;
    }
    r.valid = true;
    r.canonical = Format::toString(p.value);
    r.bounds = Format::bounds(p.value, calendar);
    Format::describe(p.value, r);
    return r;
}

// Adds a subcommand of values read by `read(text, calendar)` into a Reading.
template <typename Read>
void addUncertain(CLI::App& app, Session& session, const char* name, const char* about,
                  const char* valueHelp, Read read) {
    auto o = newOptions<UncertainOptions>(session);
    CLI::App* cmd = app.add_subcommand(name, about);
    // The texts are the arguments that are no option of the command, each taken whole: CLI11
    // would split a bracketed EDTF set as a list, and read -1985-04-12 as short options.
    cmd->allow_extras();
    setUsage(cmd, std::string("datelib ") + name + " [OPTIONS] [TEXT...]");
    cmd->footer(std::string("TEXT...: ") + valueHelp + "\n");
    cmd->add_flag("--json", o->json,
                  "Write one JSON object a line: input, valid, " +
                      std::string(std::string_view(name) == "edtf" ? "level" : "kind") +
                      ", canonical, earliest, latest, earliest_fuzzy, latest_fuzzy, error, "
                      "offset");
    o->input.addTo(cmd);
    addOnErrorOption(cmd, o->onError);
    onRunReading(cmd, session, o->input, [o, read, cmd](Context& c) {
        o->values = cmd->remaining();
        c.onError = o->onError;
        const Calendar cal = c.reader.in.value_or(Calendar::gregorian());
        bool refused = false;
        eachInput(c, o->values, 0, [&](std::string_view text, Where where) {
            const Reading r = read(text, cal);
            refused |= !r.valid;
            return report(c, r, o->json, where);
        });
        return refused ? kInputFailed : c.problems.status();
    });
}

}  // namespace datelib::cli

#endif  // DATELIB_CLI_UNCERTAIN_H
