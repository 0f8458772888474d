// datelib.Date: the value class in Python's habits. A Python Date never changes: the adjusters
// that move a C++ Date in place return a new Date here, so that a Date can be hashed and shared.
#include <pybind11/operators.h>

#include <cstring>
#include <functional>
#include <string>

#include <datelib/day_counts.h>

#include "bindings.h"

namespace datelib::python {

namespace {}  // namespace

const char* reasonName(ParseError e) {
    switch (e) {
        case ParseError::none:
            return "none";
        case ParseError::empty:
            return "empty";
        case ParseError::unknown_form:
            return "unknown_form";
        case ParseError::bad_number:
            return "bad_number";
        case ParseError::bad_separator:
            return "bad_separator";
        case ParseError::bad_month_name:
            return "bad_month_name";
        case ParseError::bad_weekday_name:
            return "bad_weekday_name";
        case ParseError::month_out_of_range:
            return "month_out_of_range";
        case ParseError::day_not_in_month:
            return "day_not_in_month";
        case ParseError::dropped_day:
            return "dropped_day";
        case ParseError::weekday_mismatch:
            return "weekday_mismatch";
        case ParseError::year_zero:
            return "year_zero";
        case ParseError::year_out_of_range:
            return "year_out_of_range";
        case ParseError::trailing_text:
            return "trailing_text";
        case ParseError::reform_gap:
            return "reform_gap";
        case ParseError::dual_year_mismatch:
            return "dual_year_mismatch";
        case ParseError::fields_disagree:
            return "fields_disagree";
        case ParseError::no_single_day:
            return "no_single_day";
        case ParseError::week_not_in_year:
            return "week_not_in_year";
        default:
            break;
    }
    return "unknown";
}

namespace {

// The JDN of datetime.date's ordinal 0: its ordinals are the Rata Die.
constexpr std::int64_t kOrdinalToJdn = *fromCount(0, DayCount::rata_die);

PyDate add(const PyDate& d, std::int64_t n) {
    return d + static_cast<long>(toSigned(n, 32, "day count"));
}

// The characters of UTF-8 text before a byte offset: Python counts offsets in characters.
std::size_t codePointOffset(std::string_view utf8, std::size_t byteOffset) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < byteOffset && i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void raiseParseError(const std::string& message, const char* reason, std::string_view text,
                     std::size_t byteOffset) {
    const py::object cls = py::module_::import("datelib._errors").attr("ParseError");
    const std::size_t offset = codePointOffset(text, byteOffset);
    const py::object error =
        cls(message + " (at offset " + std::to_string(offset) + ")", reason, offset);
    PyErr_SetObject(cls.ptr(), error.ptr());
    throw py::error_already_set();
}

void bindDate(py::module_& m) {
    m.attr("MDY") = MDY;
    m.attr("DAY") = DAY;
    m.attr("MONTH") = MONTH;
    m.attr("FULL") = FULL;
    m.attr("EUROPEAN") = EUROPEAN;
    m.attr("SUPPRESS_CENTURY") = SUPPRESS_CENTURY;
    m.attr("ABBREVIATE") = ABBREVIATE;

    py::class_<PyDate> c(m, "Date",
                         "A day of the Julian calendar to October 4, 1582 and of the Gregorian "
                         "from October 15, 1582, with its fields as given.");
    c.def(py::init<>(), "The invalid date: fields 0, day count 0.")
        .def(py::init([](std::int64_t month, std::int64_t day, std::int64_t year) {
                 if (month < 0 || month > 255 || day < 0 || day > 255)
                     raiseOverflow("a month and a day are stored in 8 bits (0 to 255)");
                 return PyDate(Date(static_cast<int>(month), static_cast<int>(day),
                                    toSigned(year, 16, "year")));
             }),
             py::arg("month"), py::arg("day"), py::arg("year"),
             "The fields as given, unchecked (see is_valid()); the day count is that of the day "
             "they count to: Date(2, 31, 1993) counts to March 3.")
        .def_static(
            "from_jul_date",
            [](std::int64_t count) {
                return PyDate(Date(static_cast<long>(toSigned(count, 32, "day count"))));
            },
            py::arg("count"), "The real day with that day count (JDN - 1).")
        .def_static(
            "from_jdn",
            [](std::int64_t jdn) {
                return PyDate(Date(static_cast<long>(toSigned(jdn, 32, "day number") - 1)));
            },
            py::arg("jdn"), "The real day with that Julian day number.")
        .def_static(
            "parse",
            [](std::string_view text) {
                const ParseResult r = Date::parse(text);
                if (!r) raiseParseError(describe(r.error), reasonName(r.error), text, r.offset);
                return PyDate(r.date);
            },
            py::arg("text"),
            "Reads one date (ISO 8601, 7/13/1991, 13 July 1991, Saturday, July 13, 1991 ...); "
            "raises datelib.ParseError with .reason and .offset.")
        .def_static(
            "today", [] { return PyDate(Date().Set()); }, "Today's local date.")
        .def_static(
            "from_pydate",
            [](py::handle date) {
                const std::int64_t ordinal = date.attr("toordinal")().cast<std::int64_t>();
                return PyDate(Date(static_cast<long>(ordinal + kOrdinalToJdn - 1)));
            },
            py::arg("date"), "The same day as a datetime.date (which is proleptic Gregorian).")
        .def(
            "to_pydate",
            [](const PyDate& d) {
                const std::int64_t ordinal = std::int64_t{d.julDate()} + 1 - kOrdinalToJdn;
                if (d.isInvalid() || ordinal < 1 || ordinal > 3652059)
                    throw py::value_error(
                        "datetime.date holds the days of 1/1/1 to 12/31/9999 (Gregorian), not " +
                        d.toString(MDY, 0));
                return py::module_::import("datetime").attr("date").attr("fromordinal")(ordinal);
            },
            "The day of the count as a datetime.date (as to_iso() writes it); ValueError for the "
            "invalid date and for a day outside datetime.date's years 1 to 9999.")
        .def_property_readonly(
            "jul_date", [](const PyDate& d) { return d.julDate(); },
            "The day count: the JDN less 1.")
        .def_property_readonly(
            "jdn", [](const PyDate& d) { return std::int64_t{d.julDate()} + 1; },
            "The Julian day number of the day.")
        .def_property_readonly(
            "month", [](const PyDate& d) { return d.NMonth(); }, "The month as stored.")
        .def_property_readonly(
            "day", [](const PyDate& d) { return d.Day(); }, "The day of the month as stored.")
        .def_property_readonly(
            "year", [](const PyDate& d) { return d.NYear4(); },
            "The year as stored, negative B.C.E.")
        .def_property_readonly(
            "weekday", [](const PyDate& d) { return d.NDOW(); },
            "1 = Sunday to 7 = Saturday; 0 for the default date.")
        .def(
            "to_iso", [](const PyDate& d) { return d.toIso(); },
            "ISO 8601, proleptic Gregorian: '1991-07-13'; '' for the invalid date.")
        .def(
            "format",
            [](const PyDate& d, int type, int options) { return d.toString(type, options); },
            py::arg("type") = MDY, py::arg("options") = 0,
            "The date in one of MDY, DAY, MONTH, FULL, EUROPEAN with the option bits "
            "SUPPRESS_CENTURY and ABBREVIATE: Date(7, 13, 1991).format(datelib.FULL) is "
            "'Saturday, July 13, 1991'.")
        .def(
            "month_name", [](PyDate d) { return std::string(d.CMonth()); },
            "The month's name, or 'invalid month'.")
        .def(
            "day_name", [](PyDate d) { return std::string(d.CDOW()); },
            "The weekday's name, or 'invalid day'.")
        .def(
            "is_valid", [](const PyDate& d) { return d.isValid(); },
            "Whether the fields are those of the day they count to.")
        .def("is_leap_year", [](const PyDate& d) { return d.isLeapYear() != 0; })
        .def(
            "days_in_month", [](PyDate d) { return d.DaysInMonth(); },
            "The length of the date's month; 0 for a month outside 1 to 12.")
        .def(
            "day_of_year", [](const PyDate& d) { return d.DOY(); },
            "The day of the year by the count, from 1.")
        .def(
            "week_of_year", [](PyDate d) { return d.WOY(); },
            "The day of the year over 7, plus 1 (not the ISO week; see datelib.iso_week).")
        .def(
            "week_of_month", [](PyDate d) { return d.WOM(); },
            "The week of the month, 1 to 6, weeks from Sunday.")
        .def(
            "first_weekday_of_month", [](const PyDate& d) { return d.FirstDOM(); },
            "The weekday (1 = Sunday) of the first of the date's month.")
        .def("first_of_month", [](PyDate d) { return PyDate(d.BOM()); })
        .def("last_of_month", [](PyDate d) { return PyDate(d.EOM()); })
        .def("first_of_year", [](PyDate d) { return PyDate(d.BOY()); })
        .def("last_of_year", [](PyDate d) { return PyDate(d.EOY()); })
        .def(
            "add_weeks",
            [](PyDate d, std::int64_t n) { return PyDate(d.AddWeeks(toSigned(n, 16, "weeks"))); },
            py::arg("n"), "A new date n weeks on; the fields become a real day.")
        .def(
            "add_months",
            [](PyDate d, std::int64_t n) { return PyDate(d.AddMonths(toSigned(n, 16, "months"))); },
            py::arg("n"),
            "A new date n months on, the day kept even past the month's end: Date(1, 31, "
            "1993).add_months(1) is Date(2, 31, 1993), which counts to March 3.")
        .def(
            "add_years",
            [](PyDate d, std::int64_t n) { return PyDate(d.AddYears(toSigned(n, 16, "years"))); },
            py::arg("n"), "A new date n years on, month and day kept.")
        .def("__add__", &add, py::is_operator())
        .def("__radd__", &add, py::is_operator())
        .def(
            "__sub__",
            [](const PyDate& d, std::int64_t n) {
                return PyDate(d - static_cast<long>(toSigned(n, 32, "day count")));
            },
            py::is_operator())
        .def(
            "__sub__", [](const PyDate& d, const PyDate& e) { return std::int64_t{d - e}; },
            py::is_operator())
        .def(
            "__eq__", [](const PyDate& d, const PyDate& e) { return (d == e) != 0; },
            py::is_operator())
        .def(
            "__ne__", [](const PyDate& d, const PyDate& e) { return (d != e) != 0; },
            py::is_operator())
        .def(
            "__lt__", [](const PyDate& d, const PyDate& e) { return (d < e) != 0; },
            py::is_operator())
        .def(
            "__le__", [](const PyDate& d, const PyDate& e) { return (d <= e) != 0; },
            py::is_operator())
        .def(
            "__gt__", [](const PyDate& d, const PyDate& e) { return (d > e) != 0; },
            py::is_operator())
        .def(
            "__ge__", [](const PyDate& d, const PyDate& e) { return (d >= e) != 0; },
            py::is_operator())
        .def("__hash__", [](const PyDate& d) { return std::hash<Date>{}(d); })
        .def("__str__", [](const PyDate& d) { return d.toString(MDY, 0); })
        .def("__repr__",
             [](const PyDate& d) {
                 if (d.isDefault()) return std::string("datelib.Date()");
                 return "datelib.Date(" + std::to_string(d.NMonth()) + ", " +
                        std::to_string(d.Day()) + ", " + std::to_string(d.NYear4()) + ")";
             })
        .def(py::pickle(
            [](const PyDate& d) {
                return py::make_tuple(d.julDate(), d.NMonth(), d.Day(), d.NYear4());
            },
            [](const py::tuple& t) {
                // The fields as stored, and the count as it was (the default date's is 0).
                Date d(t[1].cast<int>(), t[2].cast<int>(), t[3].cast<int>());
                if (t[0].cast<long>() == 0 && d.NMonth() == 0 && d.Day() == 0 && d.NYear4() == 0)
                    return PyDate();
                return PyDate(d);
            }));
}

}  // namespace datelib::python
