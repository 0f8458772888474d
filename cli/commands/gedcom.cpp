// datelib gedcom: GEDCOM date values checked, in their canonical form, with their kind, bounds
// and EDTF.
#include <datelib/gedcom.h>

#include "../uncertain.h"

namespace datelib::cli {
namespace {

struct Gedcom {
    static constexpr const char* kLevelKey = "kind";
    static gedcom::ParseResult parse(std::string_view text) { return gedcom::parse(text); }
    static std::string_view errorText(gedcom::Error e) { return gedcom::errorText(e); }
    static std::string toString(const gedcom::Value& v) { return gedcom::toString(v); }
    static edtf::Bounds bounds(const gedcom::Value& v, const Calendar& c) {
        return gedcom::bounds(v, c);
    }
    static void describe(const gedcom::Value& v, Reading& r) {
        r.levelText = std::string(gedcom::kindName(v.kind));
        r.levelValue = "\"" + r.levelText + "\"";
        r.edtf = gedcom::toEdtf(v);
    }
};

}  // namespace

void commands::gedcom(CLI::App& app, Session& session) {
    addUncertain(app, session, "gedcom",
                 "Check GEDCOM 5.5.1 and 7 date values: canonical form, kind, earliest and "
                 "latest day, EDTF",
                 "GEDCOM date values; standard input, one a line, when none is given",
                 readingOf<Gedcom>);
}

}  // namespace datelib::cli
