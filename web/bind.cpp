// The page's window on the library: a handful of C functions that the script calls through
// WebAssembly, each answering with one JSON text. JSON keeps the boundary to strings and
// integers, so the script needs no knowledge of the library's types and the module exports
// nothing but these functions and malloc/free for the argument strings.
//
// Every answer lives in one buffer that the next call overwrites; the script reads it at once.
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/config.h>
#include <datelib/date.h>
#include <datelib/day_counts.h>
#include <datelib/edtf.h>
#include <datelib/gedcom.h>
#include <datelib/systems.h>

#include "calendar_names.h"
#include "calendar_systems.h"
#include "dates.h"

namespace {

using namespace datelib;

// The page reads and shows the days of Date's whole range, as the datelib tool does.
constexpr std::int64_t kFirstJdn = kFirstDateJdn;
constexpr std::int64_t kLastJdn = kLastDateJdn;

// The other day counts the page shows, by their keys.
struct NamedCount {
    std::string_view key;
    DayCount count;
};
constexpr std::array<NamedCount, 6> kCounts{{{"mjd", DayCount::mjd},
                                             {"rd", DayCount::rata_die},
                                             {"lilian", DayCount::lilian},
                                             {"unix", DayCount::unix_day},
                                             {"excel-1900", DayCount::excel_1900},
                                             {"excel-1904", DayCount::excel_1904}}};

// A JSON object or array written into one string.
class Json {
  public:
    Json& open(char c) {
        sep();
        text_ += c;
        fresh_ = true;
        return *this;
    }
    Json& close(char c) {
        text_ += c;
        fresh_ = false;
        return *this;
    }
    Json& key(std::string_view k) {
        str(k);
        text_ += ':';
        fresh_ = true;
        return *this;
    }
    Json& str(std::string_view s) {
        sep();
        text_ += '"';
        for (const char c : s) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[(c >> 4) & 0xf];
                text_ += hex[c & 0xf];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& num(std::int64_t n) {
        sep();
        text_ += std::to_string(n);
        return *this;
    }
    Json& null() {
        sep();
        text_ += "null";
        return *this;
    }
    Json& field(std::string_view k, std::string_view v) { return key(k).str(v); }
    Json& field(std::string_view k, std::int64_t v) { return key(k).num(v); }
    const char* done() { return text_.c_str(); }

  private:
    void sep() {
        if (!fresh_) text_ += ',';
        fresh_ = false;
    }
    std::string text_;
    bool fresh_ = true;
};

// The buffer every answer is handed out in.
std::string answer;
const char* give(Json& j) {
    answer = j.done();
    return answer.c_str();
}

// A whole decimal number with an optional sign, of at most `maxDigits` digits.
std::optional<std::int64_t> number(std::string_view s, std::size_t maxDigits = 12) {
    const std::size_t sign = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (s.size() == sign || s.size() - sign > maxDigits) return std::nullopt;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data() + sign, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return s[0] == '-' ? -v : v;
}

// What the page reads in and draws the month of: a historical calendar with its year start, or
// another calendar system.
struct Scheme {
    Calendar calendar;
    std::optional<System> system;

    std::string text(std::int32_t jdn) const {
        return system ? system->text(jdn) : calendar.text(jdn);
    }
    // The date as the scheme reckons it (a calendar's year from its year start).
    CivilDate civil(std::int32_t jdn) const {
        return system ? system->civil(jdn) : calendar.civil(jdn);
    }
    // The year and month the month grid counts in: a calendar's with January years.
    CivilDate monthOf(std::int32_t jdn) const {
        return system ? system->civil(jdn) : calendar.withYearStart(YearStart{1, 1}).civil(jdn);
    }
    std::optional<std::int32_t> jdn(CivilDate date) const {
        return system ? system->jdn(date) : calendar.jdn(date);
    }
    // The first and last day of a month of monthOf's counting, none for no such month.
    std::optional<JdnRange> monthDays(std::int32_t year, unsigned month) const {
        if (!system) return calendar.withYearStart(YearStart{1, 1}).monthDays(year, month);
        const std::optional<std::int32_t> first = system->jdn(
            CivilDate{year, static_cast<std::uint8_t>(month > 255 ? 0 : month), std::uint8_t{1}});
        const unsigned days = system->daysInMonth(year, month);
        if (!first || days == 0) return std::nullopt;
        return JdnRange{*first, static_cast<std::int32_t>(*first + days - 1)};
    }
    // The first and last day of the year that holds `jdn`.
    std::optional<JdnRange> yearOf(std::int32_t jdn) const {
        if (!system) return calendar.yearDays(calendar.civil(jdn).year);
        // A system's year begins where its year number changes: at most a year and a month back.
        const std::int32_t year = system->civil(jdn).year;
        std::int32_t first = jdn;
        while (first > kFirstJdn && system->civil(first - 1).year == year) --first;
        return JdnRange{first, static_cast<std::int32_t>(first + system->daysInYear(year) - 1)};
    }
};

Scheme chosen{Calendar::region("IT").value_or(Calendar::gregorian()), std::nullopt};

// A calendar or system by the names the datelib tool gives them.
std::optional<Scheme> schemeNamed(std::string_view name) {
    if (const std::optional<Calendar> c = cli::calendarNamed(name)) return Scheme{*c, std::nullopt};
    if (const std::optional<System> s = cli::systemNamed(name))
        return Scheme{Calendar::gregorian(), *s};
    return std::nullopt;
}

// The outcome of reading a text: a day number, or why not and at which byte (npos: the text
// as a whole).
struct Reading {
    std::int64_t jdn = 0;
    std::string error;
    std::size_t offset = std::string::npos;
};

Reading refused(std::string why, std::size_t offset = std::string::npos) {
    return Reading{0, std::move(why), offset};
}

Reading inRange(std::int64_t jdn) {
    if (jdn < kFirstJdn || jdn > kLastJdn)
        return refused(std::string(cli::kOutsideRange) + " (jdn:" + std::to_string(kFirstJdn) +
                       " to jdn:" + std::to_string(kLastJdn) + ")");
    return Reading{jdn, {}, std::string::npos};
}

// Where the caret goes under a refusal of the tool's reader: its messages end in ", at byte N",
// N counted in the text without its blanks; `lead` is the blanks before it. None when the text
// as a whole is at fault.
std::size_t caretAt(std::string_view error, std::size_t lead) {
    constexpr std::string_view kAt = ", at byte ";
    const std::size_t at = error.rfind(kAt);
    if (at == std::string_view::npos) return std::string::npos;
    const std::optional<std::int64_t> n = number(error.substr(at + kAt.size()), 9);
    return n && *n >= 0 ? lead + static_cast<std::size_t>(*n) : std::string::npos;
}

// A text in a scheme, read as the datelib tool reads a date under --in (cli::DateReader), so
// that the page takes the same texts with the same reasons: "today", "jdn:N", every form of
// Calendar::parse in the calendar (weekdays checked in it, split years, ISO week and ordinal
// dates) or of System::parse in a system, "3/15/-44"; or the text by `pattern`, which in a
// system (where the tool's -i takes none) goes to the system's reader with it.
Reading readIn(const Scheme& scheme, std::string_view text, std::string_view pattern = {}) {
    const std::string_view s = cli::trim(text);
    const auto lead = static_cast<std::size_t>(s.data() - text.data());
    std::int32_t jdn = 0;
    std::string error;
    bool ok = false;
    if (scheme.system && !pattern.empty()) {
        ok = cli::readInSystem(*scheme.system, s, jdn, error, pattern);
        if (ok) return inRange(jdn);
    } else {
        cli::DateReader reader;
        if (scheme.system)
            reader.system = scheme.system;
        else
            reader.in = scheme.calendar;
        if (!pattern.empty()) reader.patterns.emplace_back(pattern);
        ok = reader.read(s, jdn, error);
        if (ok) return Reading{jdn, {}, std::string::npos};
    }
    return refused(error, caretAt(error, lead));
}

// An ISO 8601 week date, "1752-W37-4" (the year astronomical, as ISO 8601 writes it).
Reading readIsoWeek(std::string_view text) {
    const std::string_view s = cli::trim(text);
    const std::size_t w = s.find("-W");
    if (w == std::string_view::npos || w == 0 || s.size() != w + 6 || s[w + 4] != '-')
        return refused("not an ISO week date such as 1752-W37-4");
    const auto year = number(s.substr(0, w), 9), week = number(s.substr(w + 2, 2), 2),
               wd = number(s.substr(w + 5, 1), 1);
    if (!year || !week || !wd || *week < 1 || *wd < 1)
        return refused("not an ISO week date such as 1752-W37-4");
    const std::optional<std::int32_t> jdn =
        isoWeekJdn(IsoWeekDate{static_cast<std::int32_t>(*year), static_cast<std::uint8_t>(*week),
                               static_cast<std::uint8_t>(*wd)});
    if (!jdn) return refused("no such week in that year");
    return inRange(*jdn);
}

// A Maya Long Count, "13.0.0.0.0".
Reading readLongCount(std::string_view text) {
    std::array<std::int64_t, 5> parts{};
    std::string_view s = cli::trim(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = i + 1 < parts.size() ? s.find('.') : s.size();
        const auto n = number(s.substr(0, dot), 9);
        if (dot == std::string_view::npos || !n || (i > 0 && (*n < 0 || *n > 19)))
            return refused("not a Long Count such as 13.0.0.0.0");
        parts[i] = *n;
        s = dot < s.size() ? s.substr(dot + 1) : std::string_view{};
    }
    const std::optional<std::int32_t> jdn = fromMayaLongCount(
        MayaLongCount{static_cast<std::int32_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                      static_cast<std::uint8_t>(parts[2]), static_cast<std::uint8_t>(parts[3]),
                      static_cast<std::uint8_t>(parts[4])});
    if (!jdn) return refused("not a Long Count such as 13.0.0.0.0");
    return inRange(*jdn);
}

// The text written in one of the page's fields, `key` naming the field: a calendar's or a
// system's name, or one of the day counts. `near` is the day shown, whose year a day of the
// year counts in.
Reading readField(std::string_view key, std::string_view text, std::int32_t near,
                  std::string_view pattern) {
    const auto count = [&](DayCount c) {
        const auto n = number(cli::trim(text), 12);
        if (!n) return refused("not a whole number");
        const std::optional<std::int32_t> jdn = fromCount(*n, c);
        if (!jdn) return refused("no day has that number");
        return inRange(*jdn);
    };
    if (key.empty()) return readIn(chosen, text, pattern);
    if (key == "jdn") return count(DayCount::jdn);
    for (const NamedCount& c : kCounts)
        if (key == c.key) return count(c.count);
    if (key == "iso-week") return readIsoWeek(text);
    if (key == "maya") return readLongCount(text);
    if (key == "iso") return readIn(Scheme{Calendar::gregorian(), std::nullopt}, text);
    if (key == "doy") {
        const auto n = number(cli::trim(text), 4);
        const std::optional<JdnRange> year = chosen.yearOf(near);
        if (!n || !year || *n < 1 || *n > year->last - year->first + 1)
            return refused("not a day of this year");
        return inRange(year->first + *n - 1);
    }
    if (const std::optional<Scheme> c = schemeNamed(key)) return readIn(*c, text);
    return refused("no such field");
}

std::string isoWeekText(std::int32_t jdn) {
    const IsoWeekDate w = isoWeek(jdn);
    std::string s = w.year > 9999 ? "+" : "";
    auto pad = [&](std::int64_t v, int width) {
        std::string d = std::to_string(v < 0 ? -v : v);
        if (v < 0) s += '-';
        for (int i = static_cast<int>(d.size()); i < width; ++i) s += '0';
        s += d;
    };
    pad(w.year, 4);
    s += "-W";
    pad(w.week, 2);
    s += '-';
    pad(w.weekday, 1);
    return s;
}

std::string formatted(std::int32_t jdn, int type) {
    char buf[TEXT_CAPACITY];
    const Date d(static_cast<long>(jdn - 1));
    const std::size_t n =
        type < 0 ? d.isoTo(buf, sizeof buf) : d.formatTo(buf, sizeof buf, type, 0);
    return std::string(buf, n);
}

std::string mayaText(std::int32_t jdn) {
    const MayaLongCount c = mayaLongCount(jdn);
    std::string s = std::to_string(c.baktun);
    for (const unsigned part : {c.katun, c.tun, c.uinal, c.kin}) s += '.' + std::to_string(part);
    return s;
}

std::string mayaRoundText(std::int32_t jdn) {
    const MayaHaab h = haab(jdn);
    const MayaTzolkin t = tzolkin(jdn);
    return std::to_string(t.number) + ' ' + std::string(tzolkinName(t.name)) + ", " +
           std::to_string(h.day) + ' ' + std::string(haabMonthName(h.month));
}

void easterOf(Json& j, std::string_view key, std::int32_t year, Computus computus) {
    j.key(key).open('{');
    if (const std::optional<std::int32_t> e = easterJdn(year, computus);
        e && *e >= kFirstJdn && *e <= kLastJdn) {
        j.field("jdn", *e).field("label", chosen.text(*e));
        j.field("julian", Calendar::julian().text(*e));
        j.field("gregorian", Calendar::gregorian().text(*e));
    }
    j.close('}');
}

// An end of an uncertain date's range: {"jdn":N,"label":"..."}, {"open":true} or null.
void boundOf(Json& j, std::string_view key, const edtf::Bound& b) {
    j.key(key);
    if (b.kind == edtf::Bound::Kind::open) {
        j.open('{').field("open", 1).close('}');
    } else if (b.kind == edtf::Bound::Kind::day && b.jdn >= kFirstJdn && b.jdn <= kLastJdn) {
        const auto jdn = static_cast<std::int32_t>(b.jdn);
        j.open('{').field("jdn", jdn).field("label", chosen.text(jdn));
        j.field("iso", edtf::isoDate(jdn)).close('}');
    } else {
        j.null();
    }
}

// The day the page shows for an uncertain value: its earliest, or its latest where it reaches
// back without end; none when neither is a day of the range or the calendar has no such day.
std::optional<std::int32_t> shownDay(const edtf::Bounds& b) {
    const edtf::Bound& first =
        b.strict.earliest.kind == edtf::Bound::Kind::day ? b.strict.earliest : b.strict.latest;
    if (!b.inCalendar || first.kind != edtf::Bound::Kind::day || first.jdn < kFirstJdn ||
        first.jdn > kLastJdn)
        return std::nullopt;
    return static_cast<std::int32_t>(first.jdn);
}

void rangeOf(Json& j, const edtf::Bounds& b) {
    boundOf(j, "earliest", b.strict.earliest);
    boundOf(j, "latest", b.strict.latest);
    boundOf(j, "fuzzyEarliest", b.fuzzy.earliest);
    boundOf(j, "fuzzyLatest", b.fuzzy.latest);
}

// Why one of the other readings refused the main input, at the byte of what was typed.
void otherRefusal(Json& j, std::string_view as, std::string_view why, std::size_t offset) {
    j.open('{').field("as", as).field("error", why);
    j.field("offset", offset == std::string::npos ? -1 : static_cast<std::int64_t>(offset));
    j.close('}');
}

// The main input as EDTF or as a GEDCOM date value, for what the date forms do not read
// ("1984?", "2004-06~", "1964/2008"; "ABT 1731", "BET 1740 AND 1745"): its earliest and latest
// day, strict and fuzzy, its dates read in the chosen calendar (Gregorian for another system,
// as EDTF writes its dates; GEDCOM's marked dates in their own calendar). False, with why each
// reading refused it in "others", when neither gives a day.
bool uncertainReading(Json& j, std::string_view text) {
    const std::string_view s = cli::trim(text);
    const auto lead = static_cast<std::size_t>(s.data() - text.data());
    const Calendar& in = chosen.system ? Calendar::gregorian() : chosen.calendar;
    const std::string noDay = "no day of it lies in the range of this calendar";
    const edtf::ParseResult e = edtf::parse(s);
    if (e) {
        const edtf::Bounds b = edtf::bounds(e.value, in);
        if (const std::optional<std::int32_t> day = shownDay(b)) {
            j.field("jdn", *day).key("edtf").open('{');
            j.field("text", edtf::toString(e.value)).field("level", e.value.level);
            rangeOf(j, b);
            j.close('}');
            return true;
        }
    }
    const gedcom::ParseResult g = gedcom::parse(s);
    if (g) {
        const edtf::Bounds b = gedcom::bounds(g.value, in);
        if (const std::optional<std::int32_t> day = shownDay(b)) {
            j.field("jdn", *day).key("gedcom").open('{');
            j.field("text", gedcom::toString(g.value))
                .field("kind", gedcom::kindName(g.value.kind));
            const std::optional<std::string> as = gedcom::toEdtf(g.value);
            j.key("edtf");
            as ? j.str(*as) : j.null();
            rangeOf(j, b);
            j.close('}');
            return true;
        }
    }
    j.key("others").open('[');
    if (e)
        otherRefusal(j, "EDTF", noDay, std::string::npos);
    else
        otherRefusal(
            j, "EDTF",
            std::string(edtf::errorText(e.error)) + ", at byte " + std::to_string(e.offset),
            lead + e.offset);
    if (g)
        otherRefusal(j, "GEDCOM", noDay, std::string::npos);
    else
        otherRefusal(
            j, "GEDCOM",
            std::string(gedcom::errorText(g.error)) + ", at byte " + std::to_string(g.offset),
            lead + g.offset);
    j.close(']');
    return false;
}

}  // namespace

extern "C" {

// Sets the calendar or system that dl_read reads in and dl_day labels and dl_month draws: a
// name and a year start as the datelib tool's --in and --year-start take them ("GB", "3-25" or
// "3-25:1751"; "" for years from January 1, and always for a system). 0 for an unknown name or
// a year start the tool refuses, which leave the choice as it was.
int dl_set_calendar(const char* name, const char* yearStart) {
    std::optional<Scheme> c = schemeNamed(name);
    if (!c) return 0;
    std::string why;
    if (*yearStart != '\0' && (c->system || !cli::applyYearStart(yearStart, c->calendar, why)))
        return 0;
    chosen = *c;
    return 1;
}

// The day `months` months on from `jdn` in the chosen calendar, the day of the month kept or
// cut to the month's end, and past a reform's gap its first day after it (Calendar::addMonths);
// 0 when there is none in the range, -1 for a calendar system, whose steps the page takes.
int dl_add_months(int jdn, int months) {
    if (chosen.system) return -1;
    const std::optional<std::int32_t> r = chosen.calendar.addMonths(jdn, months, Overflow::clamp);
    return r && *r >= kFirstJdn && *r <= kLastJdn ? *r : 0;
}

// The last year that begins on the chosen calendar's year start.
int dl_last_year() { return chosen.calendar.lastYearWithStart(); }

// What never changes: the regions with their reforms, the calendar systems and the range.
const char* dl_calendars() {
    Json j;
    j.open('{').key("regions").open('[');
    for (const Region& r : regions()) {
        j.open('{').field("code", r.code).field("name", r.name);
        j.field("lastJulian", dateText(r.lastJulian)).field("firstGregorian", r.firstGregorianJdn);
        j.close('}');
    }
    j.close(']').key("systems").open('[');
    for (const SystemInfo& s : System::all())
        if (cli::systemNamed(s.name))
            j.open('{').field("name", s.name).field("era", s.era).field("rule", s.rule).close('}');
    j.close(']');
    j.field("firstJdn", kFirstJdn).field("lastJdn", kLastJdn);
    return give(j.close('}'));
}

// Reads a field's text (`key` "" for the page's main input, read in the chosen calendar):
// {"jdn":N} (with "edtf" or "gedcom" for an uncertain date), or {"error":"...","offset":N} with
// offset -1 when the whole text is at fault, and for the main input "others", the refusals of
// EDTF and GEDCOM. A `pattern` ("" for none) says how the main input is written (see
// Calendar::parse); a text that does not follow it is refused, not read as EDTF or GEDCOM.
const char* dl_read(const char* key, const char* text, int near, const char* pattern) {
    const Reading r = readField(key, text, near, pattern);
    Json j;
    j.open('{');
    if (r.error.empty()) {
        j.field("jdn", r.jdn);
    } else if (*key != '\0' || *pattern != '\0' || !uncertainReading(j, text)) {
        j.field("error", r.error);
        j.field("offset", r.offset == std::string::npos ? -1 : static_cast<std::int64_t>(r.offset));
    }
    return give(j.close('}'));
}

// The day by a pattern in the chosen calendar's or system's labels (see Calendar::format).
const char* dl_format(int jdn, const char* pattern) {
    Json j;
    j.open('{');
    j.field("text", chosen.system ? chosen.system->format(jdn, pattern)
                                  : chosen.calendar.format(jdn, pattern));
    return give(j.close('}'));
}

// Everything the page shows of one day: its labels in every calendar and system, the day
// counts, the ISO forms, the chosen scheme's fields and day of the year, and Easter of its year.
const char* dl_day(int jdn) {
    Json j;
    j.open('{').field("jdn", jdn);
    for (const NamedCount& c : kCounts) j.field(c.key, toCount(jdn, c.count));
    j.field("iso", formatted(jdn, -1)).field("iso-week", isoWeekText(jdn));
    j.field("day", formatted(jdn, DAY));
    j.field("label", chosen.text(jdn));
    const CivilDate c = chosen.civil(jdn);
    j.field("year", c.year).field("month", c.month).field("dom", c.day);
    const std::optional<JdnRange> year = chosen.yearOf(jdn);
    j.field("doy", year ? jdn - year->first + 1 : 0);
    const CivilDate view = chosen.monthOf(jdn);
    j.key("view").open('{').field("year", view.year).field("month", view.month).close('}');
    j.field("julian", Calendar::julian().text(jdn));
    j.field("gregorian", Calendar::gregorian().text(jdn));
    j.field("swedish", Calendar::swedish().text(jdn));
    j.key("regions").open('[');
    for (const Region& r : regions()) j.str(r.calendar().text(jdn));
    j.close(']').key("systems").open('{');
    for (const SystemInfo& s : System::all())
        if (const std::optional<System> system = cli::systemNamed(s.name))
            j.field(s.name, system->text(jdn));
    j.close('}');
    j.field("maya", mayaText(jdn)).field("maya-round", mayaRoundText(jdn));
    // Easter of the year as January begins it in the place, or of the Gregorian year.
    const std::int32_t easterYear =
        chosen.system ? Calendar::gregorian().civil(jdn).year : view.year;
    j.key("easter").open('{').field("year", easterYear);
    easterOf(j, "gregorian", easterYear, Computus::gregorian);
    easterOf(j, "julian", easterYear, Computus::julian);
    j.close('}');
    return give(j.close('}'));
}

// The month `month` of the year `year` in the chosen calendar (January years) or system: its
// days in order with their labels, the weekday of the first (0 = Sunday), the labels a reform
// left out, and the months before and after it and a year before and after.
const char* dl_month(int year, int month) {
    Json j;
    j.open('{');
    j.field("year", year).field("month", month);
    const std::optional<JdnRange> days =
        chosen.monthDays(year, month >= 1 && month <= 13 ? static_cast<unsigned>(month) : 0u);
    if (!days.has_value() || days->first < kFirstJdn || days->last > kLastJdn) {
        j.field("error", "no days of that month in the range");
        return give(j.close('}'));
    }
    const JdnRange* range = &*days;
    // The month's name and years as the scheme writes them, from the text of its first and last
    // days without the day: "February 1731/32" with years from Lady Day, "March 1730/31 to 1731"
    // for the month in which the year changes, "Nisan 5784 A.M.".
    const auto monthYear = [](const std::string& label) {
        const std::size_t comma = label.find(", ");
        if (comma != std::string::npos) return label.substr(comma + 2);
        return label.substr(label.find(' ') + 1);
    };
    const std::string from = monthYear(chosen.text(range->first)),
                      to = monthYear(chosen.text(range->last));
    std::string title = from;
    if (!chosen.system) {
        title = std::string(Date::mname[month - 1]) + " " + from + (from == to ? "" : " to " + to);
    } else if (from != to) {
        title += " to " + to;
    }
    j.field("title", title);
    j.field("lead", static_cast<int>(weekday(range->first)) - 1);
    std::array<bool, 32> present{};
    j.key("days").open('[');
    for (std::int32_t d = range->first; d <= range->last; ++d) {
        const CivilDate c = chosen.monthOf(d);
        if (c.month != month || c.year != year) continue;
        present[c.day] = true;
        j.open('[').num(c.day).num(d).close(']');
    }
    j.close(']');
    // A label is left out when the rule of a span that holds part of the month has it: the
    // eleven days of September 1752 in Britain, February 29, 1700 in Sweden.
    unsigned nominal = 0;
    const auto spans = chosen.system ? std::span<const Span>{} : chosen.calendar.spans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span one[] = {Span{0, spans[i].rule}};
        const std::optional<JdnRange> r =
            Calendar::fromSpans(one)->monthDays(year, static_cast<unsigned>(month));
        const std::int64_t lo = i == 0 ? std::numeric_limits<std::int32_t>::min() : spans[i].first;
        const std::int64_t hi = i + 1 < spans.size() ? std::int64_t{spans[i + 1].first} - 1
                                                     : std::numeric_limits<std::int32_t>::max();
        if (r && r->last >= lo && r->first <= hi)
            nominal = std::max(nominal, static_cast<unsigned>(r->last - r->first + 1));
    }
    j.key("dropped").open('[');
    for (unsigned d = 1; d <= nominal && d < present.size(); ++d)
        if (!present[d]) j.num(d);
    j.close(']');
    // The neighbours by the days around the month, so that a Hebrew year's months run from
    // Tishri (7) and a leap year's Adar II (13) is passed through in its place.
    const auto neighbour = [&](std::string_view key, std::int64_t jdn) {
        j.key(key);
        if (jdn < kFirstJdn || jdn > kLastJdn) {
            j.null();
            return;
        }
        const CivilDate c = chosen.monthOf(static_cast<std::int32_t>(jdn));
        j.open('[').num(c.year).num(c.month).close(']');
    };
    neighbour("previous", std::int64_t{range->first} - 1);
    neighbour("next", std::int64_t{range->last} + 1);
    return give(j.close('}'));
}

}  // extern "C"
