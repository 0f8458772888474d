// Writing EDTF values: each date as it was read, its qualifiers where they were written.
#include <datelib/edtf.h>

#include <datelib/detail/digits.h>

namespace datelib::edtf {
namespace {

void put(std::string& out, Qualifier q) {
    constexpr char kMarks[] = {'\0', '?', '~', '%'};
    if (q != Qualifier::none) out += kMarks[static_cast<unsigned>(q)];
}

// `n` digits of v, with X where bit `firstBit + i` of the mask is set for the i-th digit.
// (v has n digits at most: a year of the digits form, a month, a day or a part of a time.)
void digits(std::string& out, unsigned v, int n, unsigned mask, int firstBit) {
    char buf[detail::kMostDecimalText];
    detail::decimal(buf, v, static_cast<unsigned>(n));
    for (int i = 0; i < n; ++i) out += (mask >> (firstBit + i)) & 1u ? 'X' : buf[i];
}

void number(std::string& out, long long v) {
    char buf[detail::kMostDecimalText];
    out.append(buf, detail::signedDecimal(buf, v));
}

void writeTime(std::string& out, const Time& t) {
    out += 'T';
    digits(out, t.hour, 2, 0, 0);
    out += ':';
    digits(out, t.minute, 2, 0, 0);
    out += ':';
    digits(out, t.second, 2, 0, 0);
    if (t.zone == Zone::utc) {
        out += 'Z';
    } else if (t.zone != Zone::none) {
        const int m = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
        out += t.offsetMinutes < 0 ? '-' : '+';
        digits(out, static_cast<unsigned>(m / 60), 2, 0, 0);
        if (t.zone == Zone::hoursMinutes) {
            out += ':';
            digits(out, static_cast<unsigned>(m % 60), 2, 0, 0);
        }
    }
}

void writeDate(std::string& out, const Date& d) {
    put(out, d.before[0]);
    const long long magnitude = d.year < 0 ? -static_cast<long long>(d.year) : d.year;
    if (d.form == YearForm::digits) {
        if (d.negative) out += '-';
        digits(out, static_cast<unsigned>(magnitude), 4, d.unspecified, 0);
    } else {
        out += 'Y';
        if (d.negative) out += '-';
        long long mantissa = magnitude;
        for (unsigned k = 0; k < d.exponent; ++k) mantissa /= 10;
        number(out, mantissa);
        if (d.form == YearForm::exponent) {
            out += 'E';
            number(out, d.exponent);
        }
    }
    if (d.significant != 0) {
        out += 'S';
        number(out, d.significant);
    }
    put(out, d.after[0]);
    if (d.hasMonth()) {
        out += '-';
        put(out, d.before[1]);
        digits(out, d.month, 2, d.unspecified, 4);
        put(out, d.after[1]);
    }
    if (d.hasDay()) {
        out += '-';
        put(out, d.before[2]);
        digits(out, d.day, 2, d.unspecified, 6);
        put(out, d.after[2]);
    }
    if (d.time.present) writeTime(out, d.time);
}

}  // namespace

std::string isoDate(std::int64_t jdn) {
    // Howard Hinnant's civil_from_days, counted from March 1 of the year 0, in 64 bits.
    const std::int64_t z = jdn - 1721120;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                       // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yoe + era * 400 + (month <= 2);
    char buf[detail::kMostIsoText];
    return std::string(buf, detail::isoText(buf, year, month, day));
}

std::string toString(const Value& v) {
    std::string out;
    out.reserve(16);
    const std::span<const Member> ms = v.members();
    if (v.kind == Kind::date) {
        if (!ms.empty()) writeDate(out, ms[0].first);
        return out;
    }
    if (v.kind == Kind::interval) {
        const Member& m = ms[0];
        if (m.from == End::date) writeDate(out, m.first);
        if (m.from == End::open) out += "..";
        out += '/';
        if (m.to == End::date) writeDate(out, m.last);
        if (m.to == End::open) out += "..";
        return out;
    }
    out += v.kind == Kind::oneOf ? '[' : '{';
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const Member& m = ms[i];
        if (i != 0) out += ',';
        if (m.from == End::date) writeDate(out, m.first);
        if (m.range) {
            out += "..";
            if (m.to == End::date) writeDate(out, m.last);
        }
    }
    out += v.kind == Kind::oneOf ? ']' : '}';
    return out;
}

}  // namespace datelib::edtf
