#include "output.h"

#include <datelib/detail/digits.h>

namespace datelib::cli {
namespace {

constexpr long kMjdOffset = 2400001;  // the day number of November 17, 1858, day 0 of the MJD

// Digits of `n`, at least `width` of them, with a minus sign before negative values.
void putPadded(Writer& out, std::int64_t n, int width) {
    char digits[detail::kMostDecimalText + 4];  // a width of 4 at most
    const char* end = detail::signedDecimal(digits, n, static_cast<unsigned>(width));
    out.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// An ISO 8601 year: four digits at least, a sign before years past 9999 and before 0.
void putIsoYear(Writer& out, std::int32_t year) {
    if (year > 9999) out.put('+');
    putPadded(out, year, 4);
}

// "1991-07-13": the proleptic Gregorian calendar, as ISO 8601 has it.
void putIso(Writer& out, std::int32_t jdn) {
    const CivilDate d = Calendar::gregorian().civil(jdn);
    // Written in place: a sign, at most 20 year digits and "-mm-dd".
    char* p = out.reserve(detail::kMostIsoText);
    out.commit(static_cast<std::size_t>(detail::isoText(p, d.year, d.month, d.day) - p));
}

// "1991-W28-6": the ISO 8601 week date.
void putIsoWeek(Writer& out, std::int32_t jdn) {
    const IsoWeekDate w = isoWeek(jdn);
    putIsoYear(out, w.year);
    out.put("-W");
    putPadded(out, w.week, 2);
    out.put('-');
    putPadded(out, w.weekday, 1);
}

// The pattern of `calendar` for `jdn`, written in place.
void putPattern(Writer& out, const Calendar& calendar, std::int32_t jdn, std::string_view pattern) {
    // Named forms fit in a line's worth; a longer pattern's text is made to measure.
    constexpr std::size_t kRoom = 256;
    char* p = out.reserve(kRoom);
    const std::size_t n = calendar.format(p, kRoom, jdn, pattern);
    if (n < kRoom) return out.commit(n);
    out.put(calendar.format(jdn, pattern));
}

// `text` inside a JSON string: quotes, backslashes and control characters escaped.
void putJsonText(Writer& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(c);
        } else if (u < 0x20) {
            out.put("\\u00");
            out.put(kHex[u >> 4]);
            out.put(kHex[u & 15]);
        } else {
            out.put(c);
        }
    }
}

// The pattern a target writes `jdn` with: the two-digit year's for the years after 1899.
std::string_view patternFor(const Target& t, std::int32_t jdn) {
    return !t.century.empty() && t.in.civil(jdn).year > 1899 ? t.century : t.text;
}

bool isNumber(Target::Kind k) {
    return k == Target::jdn || k == Target::mjd || k == Target::dayOfYear;
}

struct NamedForm {
    std::string_view name, full, abbreviated;
};
// Date's five formats as patterns. %L writes the era where the year needs one: "44 B.C.E.".
constexpr NamedForm kNamedForms[] = {
    {"mdy", "%-m/%-d/%02L", "%-m/%-d/%02L"},
    {"day", "%A", "%a"},
    {"month", "%B", "%b"},
    {"full", "%A, %B %-d, %L", "%a, %b %-d, %L"},
    {"european", "%-d %B %L", "%-d %b %L"},
};

}  // namespace

Target patternTarget(std::string pattern, const Calendar& in) {
    return Target{Target::pattern, "pattern", std::move(pattern), {}, in};
}

std::optional<Target> targetNamed(std::string_view name, FormOptions options) {
    for (const NamedForm& f : kNamedForms) {
        if (name != f.name) continue;
        Target t{Target::pattern,
                 std::string(f.name),
                 std::string(options.abbreviate ? f.abbreviated : f.full),
                 {}};
        // Two digits for the years after 1899: "7/13/91", which reads back as the year 91.
        if (options.noCentury && name == "mdy") t.century = "%-m/%-d/%y";
        return t;
    }
    if (name == "iso") return Target{Target::iso, "iso", {}, {}};
    if (name == "iso-week") return Target{Target::isoWeek, "iso-week", {}, {}};
    if (name == "jdn") return Target{Target::jdn, "jdn", {}, {}};
    if (name == "mjd") return Target{Target::mjd, "mjd", {}, {}};
    if (name == "doy") return Target{Target::dayOfYear, "doy", {}, {}};
    if (auto calendar = calendarNamed(name))
        return Target{Target::calendar, std::string(name), "%B %-d, %Q", {}, *calendar};
    if (auto system = systemNamed(name))
        return Target{Target::inSystem, std::string(name), {}, {}, labelCalendar(), system};
    return std::nullopt;
}

std::vector<Target> allTargets(FormOptions options) {
    std::vector<Target> all;
    for (const char* name : {"full", "mdy", "european", "julian", "gregorian", "iso", "iso-week",
                             "jdn", "mjd", "day", "doy"})
        all.push_back(*targetNamed(name, options));
    return all;
}

void DatePrinter::value(std::int32_t jdn, const Target& target) {
    switch (target.kind) {
        case Target::pattern:
        case Target::calendar:
            return putPattern(out_, target.in, jdn, patternFor(target, jdn));
        case Target::iso:
            return putIso(out_, jdn);
        case Target::isoWeek:
            return putIsoWeek(out_, jdn);
        case Target::jdn:
            return out_.put(static_cast<long long>(jdn));
        case Target::mjd:
            return out_.put(static_cast<long long>(jdn) - kMjdOffset);
        case Target::dayOfYear:
            return out_.put(static_cast<long long>(target.in.dayOfYear(jdn)));
        case Target::inSystem:
            return putSystemText(out_, *target.system, jdn);
    }
}

// A JSON string or number: a pattern may write quotes, backslashes and control characters.
void DatePrinter::jsonValue(std::int32_t jdn, const Target& target) {
    if (isNumber(target.kind)) return value(jdn, target);
    if (target.kind == Target::inSystem) return putSystemJson(out_, *target.system, jdn);
    out_.put('"');
    if (target.kind == Target::pattern || target.kind == Target::calendar) {
        char buf[256];
        const std::string_view pattern = patternFor(target, jdn);
        const std::size_t n = target.in.format(buf, sizeof buf, jdn, pattern);
        if (n < sizeof buf)
            putJsonText(out_, std::string_view(buf, n));
        else
            putJsonText(out_, target.in.format(jdn, pattern));
    } else {
        value(jdn, target);  // digits, letters and "+-" only
    }
    out_.put('"');
}

void DatePrinter::print(std::int32_t jdn) {
    if (json_) {
        out_.put('{');
        bool first = true;
        for (const Target& t : targets_) {
            if (!first) out_.put(',');
            first = false;
            out_.put('"');
            out_.put(t.name);
            out_.put("\":");
            jsonValue(jdn, t);
        }
        out_.put("}\n");
        return;
    }
    if (targets_.size() == 1) {
        value(jdn, targets_[0]);
        out_.put('\n');
        return;
    }
    if (!first_) out_.put('\n');
    first_ = false;
    for (const Target& t : targets_) {
        out_.put(t.name);
        for (std::size_t i = t.name.size(); i < 11; ++i) out_.put(' ');
        if (t.name.size() >= 11) out_.put(' ');  // a calendar system's longer name
        value(jdn, t);
        out_.put('\n');
    }
}

void printDifference(Writer& out, const Difference& d, bool json) {
    struct Part {
        Unit unit;
        std::int64_t value;
        std::string_view key;
    };
    const Part parts[] = {{Unit::year, d.years, "years"},
                          {Unit::month, d.months, "months"},
                          {Unit::week, d.weeks, "weeks"},
                          {Unit::day, d.days, "days"}};
    // The units shown: from the largest asked for down to days, weeks only when asked for.
    const auto shown = [&](const Part& p) {
        if (p.unit == Unit::day) return true;
        if (p.unit == Unit::week) return d.largest == Unit::week;
        return d.largest == Unit::year || (d.largest == Unit::month && p.unit == Unit::month);
    };
    if (json) {
        out.put('{');
        bool first = true;
        for (const Part& p : parts) {
            if (!shown(p)) continue;
            if (!first) out.put(',');
            first = false;
            out.put('"');
            out.put(p.key);
            out.put("\":");
            out.put(static_cast<long long>(p.value));
        }
        out.put("}\n");
        return;
    }
    if (d.largest == Unit::day) {
        out.put(static_cast<long long>(d.days));
        out.put('\n');
        return;
    }
    // Every part takes the sign of the whole, so that "-2w -0d" reads as one amount.
    const bool back = d.years < 0 || d.months < 0 || d.weeks < 0 || d.days < 0;
    bool first = true;
    for (const Part& p : parts) {
        if (!shown(p)) continue;
        if (!first) out.put(' ');
        first = false;
        out.put(back ? '-' : '+');
        out.put(static_cast<long long>(p.value < 0 ? -p.value : p.value));
        out.put(letter(p.unit));
    }
    out.put('\n');
}

}  // namespace datelib::cli
