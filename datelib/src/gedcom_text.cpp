// Writing GEDCOM values, as GEDCOM and as EDTF.
#include <datelib/gedcom.h>

#include <datelib/detail/civil.h>
#include <datelib/detail/digits.h>

#include "gedcom_days.h"
#include "gedcom_names.h"

namespace datelib::gedcom {
namespace {

// v in decimal, with at least `width` digits.
void putNumber(std::string& out, std::int64_t v, unsigned width = 1) {
    char buf[detail::kMostDecimalText];
    out.append(buf, detail::signedDecimal(buf, v, width));
}

void writeDate(std::string& out, const Date& d) {
    const auto& names = detail::gedcom::kCalendarNames[static_cast<std::size_t>(d.calendar)];
    if (d.mark == CalendarMark::escape) {
        out += "@#D";
        out += names.escape;
        out += "@ ";
    } else if (d.mark == CalendarMark::word) {
        out += names.word;
        out += ' ';
    }
    if (d.day != 0) {
        putNumber(out, d.day);
        out += ' ';
    }
    if (d.month != 0) {
        out += detail::gedcom::monthNames(d.calendar)[d.month - 1u];
        out += ' ';
    }
    putNumber(out, d.year);
    if (d.dual >= 0) {
        out += '/';
        putNumber(out, d.dual, 2);
    }
    if (d.epoch == Epoch::bc) out += " B.C.";
    if (d.epoch == Epoch::bce) out += " BCE";
}

// An EDTF date of January year, month and day (0 when absent).
edtf::Date edtfDate(std::int32_t year, unsigned month, unsigned day) {
    edtf::Date e;
    e.year = year;
    e.negative = year < 0;
    e.month = static_cast<std::uint8_t>(month);
    e.day = static_cast<std::uint8_t>(day);
    const std::int64_t magnitude = year < 0 ? -std::int64_t{year} : year;
    if (magnitude > 9999) e.form = edtf::YearForm::letter;
    return e;
}

// The EDTF date of a Gregorian or Julian date, its labels as they stand.
edtf::Date edtfOf(const Date& d) {
    return edtfDate(detail::gedcom::januaryYear(d), d.month, d.day);
}

// The length of a month by the date's own rule (unmarked dates are Gregorian).
unsigned monthLength(const Date& d, std::int32_t year, unsigned month) {
    const bool leap = d.calendar == CalendarId::julian ? detail::civil::julian_leap(year)
                                                       : detail::civil::gregorian_leap(year);
    return detail::civil::month_length(leap, month);
}

// The first (or last) day of a date, as labels of its calendar.
edtf::Date dayOf(const Date& d, bool last) {
    const std::int32_t y = detail::gedcom::januaryYear(d);
    const unsigned m = d.month ? d.month : last ? 12 : 1;
    const unsigned day = d.day ? d.day : last ? monthLength(d, y, m) : 1;
    return edtfDate(y, m, day);
}

// The date one step of its own precision before (or after) d, by labels alone.
edtf::Date step(const Date& d, int by) {
    const std::int32_t y = detail::gedcom::januaryYear(d);
    if (d.month == 0) return edtfDate(y + by, 0, 0);
    const int m0 = static_cast<int>(d.month) - 1;
    if (d.day == 0) {
        const int m = m0 + by;  // [-1, 12]
        return edtfDate(y + (m < 0 ? -1 : m / 12), static_cast<unsigned>((m + 12) % 12 + 1), 0);
    }
    if (by < 0 && d.day > 1) return edtfDate(y, d.month, d.day - 1u);
    if (by > 0 && d.day < monthLength(d, y, d.month)) return edtfDate(y, d.month, d.day + 1u);
    // Across the month's end.
    const int m = m0 + by;
    const std::int32_t year = y + (m < 0 ? -1 : m / 12);
    const auto month = static_cast<unsigned>((m + 12) % 12 + 1);
    return edtfDate(year, month, by < 0 ? monthLength(d, year, month) : 1);
}

int precision(const Date& d) { return d.day ? 2 : d.month ? 1 : 0; }

// The EDTF text of a value; none for a Julian day that EDTF, checking days in the Gregorian
// calendar, refuses (February 29, 1700).
std::optional<std::string> text(const edtf::Value& v) {
    std::string t = edtf::toString(v);
    if (!edtf::parse(t)) return std::nullopt;
    return t;
}

edtf::Value single(const edtf::Date& d) {
    edtf::Value v;
    v.count = 1;
    v.items[0].first = d;
    return v;
}

edtf::Value range(edtf::Kind kind, edtf::Member m) {
    edtf::Value v;
    v.kind = kind;
    v.count = 1;
    m.range = true;
    v.items[0] = m;
    return v;
}

}  // namespace

std::string toString(const Value& v) {
    std::string out;
    if (v.kind == Kind::phrase) {
        out += '(';
        out += v.phrase();
        out += ')';
        return out;
    }
    const std::string_view keyword = detail::gedcom::kKeywords[static_cast<std::size_t>(v.kind)];
    if (!keyword.empty()) {
        out += keyword;
        out += ' ';
    }
    writeDate(out, v.first);
    if (v.kind == Kind::between) out += " AND ";
    if (v.kind == Kind::fromTo) out += " TO ";
    if (v.kind == Kind::between || v.kind == Kind::fromTo) writeDate(out, v.second);
    if (v.kind == Kind::interpreted) {
        out += " (";
        out += v.phrase();
        out += ')';
    }
    return out;
}

std::optional<std::string> toEdtf(const Value& v) {
    if (v.kind == Kind::phrase || v.kind == Kind::calculated) return std::nullopt;
    const bool two = v.kind == Kind::between || v.kind == Kind::fromTo;
    for (const Date* d : {&v.first, two ? &v.second : &v.first}) {
        if (d->calendar == CalendarId::hebrew || d->calendar == CalendarId::french)
            return std::nullopt;
    }
    const Date& a = v.first;
    // EDTF has one calendar for a whole value.
    if (two && (a.calendar != v.second.calendar || a.mark != v.second.mark)) return std::nullopt;
    const bool dualYear = a.dual >= 0 && a.month == 0;
    if (dualYear || (two && v.second.dual >= 0 && v.second.month == 0)) {
        // The year from March 25 has no EDTF of its own but an interval of its days.
        if (v.kind != Kind::exact && v.kind != Kind::interpreted) return std::nullopt;
        return text(range(edtf::Kind::interval,
                          {edtfDate(a.year, 3, 25), edtfDate(a.year + 1, 3, 24), true}));
    }
    switch (v.kind) {
        case Kind::exact:
        case Kind::interpreted:
            return text(single(edtfOf(a)));
        case Kind::about:
        case Kind::estimated: {
            edtf::Date e = edtfOf(a);
            e.after[static_cast<std::size_t>(precision(a))] = edtf::Qualifier::approximate;
            return text(single(e));
        }
        case Kind::before:
            return text(range(edtf::Kind::oneOf,
                              {{}, step(a, -1), true, edtf::End::open, edtf::End::date}));
        case Kind::after:
            return text(
                range(edtf::Kind::oneOf, {step(a, 1), {}, true, edtf::End::date, edtf::End::open}));
        case Kind::between: {
            const Date& b = v.second;
            if (precision(a) == precision(b))
                return text(range(edtf::Kind::oneOf, {edtfOf(a), edtfOf(b), true}));
            // A range of a set keeps one precision: both ends to the day.
            return text(range(edtf::Kind::oneOf, {dayOf(a, false), dayOf(b, true), true}));
        }
        case Kind::from:
            return text(range(edtf::Kind::interval,
                              {edtfOf(a), {}, true, edtf::End::date, edtf::End::unknown}));
        case Kind::to:
            return text(range(edtf::Kind::interval,
                              {{}, edtfOf(a), true, edtf::End::unknown, edtf::End::date}));
        case Kind::fromTo:
            return text(range(edtf::Kind::interval, {edtfOf(a), edtfOf(v.second), true}));
        default:
            return std::nullopt;
    }
}

}  // namespace datelib::gedcom
