// datelib.System, the calendars of other traditions, and the Maya counts.

#include <optional>
#include <string>
#include <string_view>

#include <datelib/systems.h>

#include "bindings.h"

namespace datelib::python {

namespace {

std::int32_t toYear(std::int64_t year) { return toSigned(year, 32, "year"); }

System systemNamed(const std::string& name) {
    const std::optional<System> s = System::named(name);
    if (s) return *s;
    std::string names;
    for (const SystemInfo& info : System::all()) {
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    throw py::value_error("no system named '" + name + "' (" + names + ")");
}

// A month of the system's numbering; none outside 0 to 255, which no system has.
std::optional<unsigned> toMonth(std::int64_t month) {
    if (month < 0 || month > 255) return std::nullopt;
    return static_cast<unsigned>(month);
}

}  // namespace

void bindSystems(py::module_& m) {
    py::class_<System> c(m, "System",
                         "A calendar system of another tradition (Hebrew, Islamic, Persian ...) on "
                         "the same day numbers. Immutable; equal systems hash alike.");
    c.def_static("named", &systemNamed, py::arg("name"),
                 "The system of a name of datelib.systems() ('hebrew', 'islamic-civil' ...), or "
                 "'french-republican:madler' with a rule of the years after XIV.")
        .def_property_readonly("name", &System::name, "Its name, as named() takes it.")
        .def_property_readonly(
            "era", [](const System& s) { return std::string(s.info().era); },
            "Its era word: 'A.H.'.")
        .def_property_readonly(
            "epoch", [](const System& s) { return s.info().epoch; },
            "The day number of the first day of its year 1.")
        .def_property_readonly(
            "rule", [](const System& s) { return std::string(s.info().rule); },
            "Its rule, in a few words.")
        .def(
            "jdn",
            [](const System& s, std::int64_t year, std::int64_t month,
               std::int64_t day) -> py::object {
                const std::optional<CivilDate> d = toCivil(year, month, day);
                if (!d) return py::none();
                return optionalObject(s.jdn(*d));
            },
            py::arg("year"), py::arg("month"), py::arg("day"),
            "The day number of a date of this system, None for a date it does not have.")
        .def(
            "civil",
            [](const System& s, std::int64_t jdn) { return civilTuple(s.civil(toJdn(jdn))); },
            py::arg("jdn"), "The date of a day number, as CivilDate(year, month, day).")
        .def(
            "months_in_year",
            [](const System& s, std::int64_t year) { return s.monthsInYear(toYear(year)); },
            py::arg("year"))
        .def(
            "days_in_month",
            [](const System& s, std::int64_t year, std::int64_t month) {
                const std::optional<unsigned> mo = toMonth(month);
                return mo ? s.daysInMonth(toYear(year), *mo) : 0u;
            },
            py::arg("year"), py::arg("month"), "The days of a month, 0 for a month the year lacks.")
        .def(
            "days_in_year",
            [](const System& s, std::int64_t year) { return s.daysInYear(toYear(year)); },
            py::arg("year"))
        .def(
            "is_leap_year",
            [](const System& s, std::int64_t year) { return s.isLeapYear(toYear(year)); },
            py::arg("year"), "Whether the year has the system's extra day or month.")
        .def(
            "month_name",
            [](const System& s, std::int64_t year, std::int64_t month) -> py::object {
                const std::optional<unsigned> mo = toMonth(month);
                const std::string_view name =
                    mo ? s.monthName(toYear(year), *mo) : std::string_view();
                if (name.empty()) return py::none();
                return py::str(name.data(), name.size());
            },
            py::arg("year"), py::arg("month"),
            "The month's name ('Adar II'), None for a month the year does not have.")
        .def(
            "text", [](const System& s, std::int64_t jdn) { return s.text(toJdn(jdn)); },
            py::arg("jdn"),
            "The day in words: System.named('hebrew').text(2460424) is '15 Nisan 5784 A.M.'.")
        .def(
            "format",
            [](const System& s, std::int64_t jdn, std::string_view pattern) {
                return s.format(toJdn(jdn), pattern);
            },
            py::arg("jdn"), py::arg("pattern"),
            "The day by a pattern of Calendar.format on this system's labels, %N its era word: "
            "System.named('hebrew').format(2460424, '%A %-d %B %Y %N') is 'Tuesday 15 Nisan "
            "5784 A.M.'.")
        .def(
            "parse",
            [](const System& s, std::string_view text, const std::optional<std::string>& pattern) {
                const CivilParse r = pattern ? s.parse(text, *pattern) : s.parse(text);
                if (!r) raiseParseError(describe(r.error), reasonName(r.error), text, r.offset);
                return r.jdn;
            },
            py::arg("text"), py::arg("pattern") = py::none(),
            "The day number of a date of this system as text() and format() write it: "
            "System.named('hebrew').parse('15 Nisan 5784') is 2460424, the French year in "
            "Roman numerals ('18 Brumaire an VIII'), the Japanese era before its year; with a "
            "pattern, text as format(jdn, pattern) writes it. Raises datelib.ParseError (reason "
            "'day_not_in_month' for 30 Adar 5785 ...).")
        .def(
            "__eq__", [](const System& a, const System& b) { return a == b; }, py::is_operator())
        .def(
            "__ne__", [](const System& a, const System& b) { return !(a == b); }, py::is_operator())
        .def("__hash__", [](const System& s) { return py::hash(py::str(s.name())); })
        .def("__repr__", [](const System& s) { return "datelib.System.named('" + s.name() + "')"; })
        .def(py::pickle([](const System& s) { return py::make_tuple(s.name()); },
                        [](const py::tuple& t) { return systemNamed(t[0].cast<std::string>()); }));

    m.def(
        "systems",
        [] {
            py::list out;
            for (const SystemInfo& info : System::all()) out.append(System::of(info.id));
            return out;
        },
        "Every system, in a fixed order: [s.name for s in datelib.systems()].");

    m.def(
        "local_date",
        [](std::int64_t jdn, const Calendar& cal) {
            const LocalDate d = localDate(toJdn(jdn), cal);
            return py::make_tuple(d.rule == Rule::gregorian ? "gregorian"
                                  : d.rule == Rule::swedish ? "swedish"
                                                            : "julian",
                                  civilTuple(d.date));
        },
        py::arg("jdn"), py::arg("calendar"),
        "The rule a place used on a day and its date there: local_date(2302452, "
        "Calendar.region('GB')) is ('julian', CivilDate(1591, 10, 9)).");

    m.attr("MAYA_CORRELATION") = kMayaCorrelation;
    m.def(
        "maya_long_count",
        [](std::int64_t jdn, std::int64_t correlation) {
            const MayaLongCount c =
                mayaLongCount(toJdn(jdn), toSigned(correlation, 32, "correlation"));
            return tuples().mayaLongCount(c.baktun, c.katun, c.tun, c.uinal, c.kin);
        },
        py::arg("jdn"), py::arg("correlation") = kMayaCorrelation,
        "The Long Count of a day: maya_long_count(2456283) is MayaLongCount(13, 0, 0, 0, 0).");
    m.def(
        "from_maya_long_count",
        [](std::int64_t baktun, std::int64_t katun, std::int64_t tun, std::int64_t uinal,
           std::int64_t kin, std::int64_t correlation) -> py::object {
            for (const std::int64_t v : {katun, tun, uinal, kin})
                if (v < 0 || v > 255) return py::none();
            const MayaLongCount c{toSigned(baktun, 32, "baktun"), static_cast<std::uint8_t>(katun),
                                  static_cast<std::uint8_t>(tun), static_cast<std::uint8_t>(uinal),
                                  static_cast<std::uint8_t>(kin)};
            return optionalObject(fromMayaLongCount(c, toSigned(correlation, 32, "correlation")));
        },
        py::arg("baktun"), py::arg("katun"), py::arg("tun"), py::arg("uinal"), py::arg("kin"),
        py::arg("correlation") = kMayaCorrelation,
        "The day number of a Long Count, None for a field out of its range.");
    m.def(
        "haab",
        [](std::int64_t jdn, std::int64_t correlation) {
            const MayaHaab h = haab(toJdn(jdn), toSigned(correlation, 32, "correlation"));
            return py::make_tuple(h.day, std::string(haabMonthName(h.month)));
        },
        py::arg("jdn"), py::arg("correlation") = kMayaCorrelation,
        "The Haab date of a day as (day, month name): haab(2456283) is (3, 'Kankin').");
    m.def(
        "tzolkin",
        [](std::int64_t jdn, std::int64_t correlation) {
            const MayaTzolkin t = tzolkin(toJdn(jdn), toSigned(correlation, 32, "correlation"));
            return py::make_tuple(t.number, std::string(tzolkinName(t.name)));
        },
        py::arg("jdn"), py::arg("correlation") = kMayaCorrelation,
        "The Tzolkin date of a day as (number, name): tzolkin(2456283) is (4, 'Ahau').");
}

}  // namespace datelib::python
