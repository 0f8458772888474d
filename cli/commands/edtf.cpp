// datelib edtf: EDTF texts checked, in their canonical form, with their level and bounds.
#include <datelib/edtf.h>

#include "../uncertain.h"

namespace datelib::cli {
namespace {

struct Edtf {
    static constexpr const char* kLevelKey = "level";
    static edtf::ParseResult parse(std::string_view text) { return edtf::parse(text); }
    static std::string_view errorText(edtf::Error e) { return edtf::errorText(e); }
    static std::string toString(const edtf::Value& v) { return edtf::toString(v); }
    static edtf::Bounds bounds(const edtf::Value& v, const Calendar& c) {
        return edtf::bounds(v, c);
    }
    static void describe(const edtf::Value& v, Reading& r) {
        r.levelValue = std::to_string(v.level);
        r.levelText = "level " + r.levelValue;
    }
};

}  // namespace

void commands::edtf(CLI::App& app, Session& session) {
    addUncertain(app, session, "edtf",
                 "Check EDTF dates (levels 0 to 2): canonical form, level, earliest and latest "
                 "day",
                 "EDTF texts; standard input, one a line, when none is given", readingOf<Edtf>);
}

}  // namespace datelib::cli
