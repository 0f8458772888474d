// datelib cal: months as grids in the layout of cal(1): one, three around it, some before and
// after, or a whole year.
#include <charconv>

#include "../command.h"
#include "../grid.h"

namespace datelib::cli {
namespace {

// Settles which calendar, month and year the words and options mean, checks them, and hands the
// result to the grid writers. runCal first sends calendar systems to runSystemCal, which has its
// own month numbers and year limits. For the others, chosenCalendar gives the calendar and title
// label, monthNamed reads the month word, and the request ends as a whole year or as a run of
// consecutive months. Values are checked before they reach a writer, except a system's month,
// which writeSystemMonth itself accepts or refuses.
struct CalOptions {
    std::vector<std::string> monthYear;
    std::string calendar;  // --region or --in
    bool julian = false, gregorian = false;
    bool three = false, year = false;
    int after = 0, before = 0;
    GridStyle style;
    std::string color = "auto";
};

// A month, or a whole year, of a calendar system: its own month numbers (Tishri is 7) and years.
int runSystemCal(Context& c, const datelib::System& s, const std::vector<std::string>& monthYear) {
    if (monthYear.size() > 2) return c.problems.usage("give at most MONTH and YEAR");
    std::int32_t numbers[2] = {0, 0};
    for (std::size_t i = 0; i < monthYear.size(); ++i) {
        const std::string& t = monthYear[i];
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), numbers[i]);
        // Both tests are needed: from_chars stops at the first character it cannot use and still
        // reports success, so "12x" would pass as 12 without the comparison of end.
        if (ec != std::errc() || end != t.data() + t.size())
            return c.problems.usage("\"" + t + "\": not a number");
    }
    const CivilDate now = s.civil(todayJdn());
    // The year is the last word given: numbers[0] when it stands alone, numbers[1] after a month.
    const std::int32_t year = monthYear.empty() ? now.year : numbers[monthYear.size() - 1];
    if (!s.yearStart(year) || year < -999999 || year > 999999)
        return c.problems.usage("year " + std::to_string(year) + ": not a year of " + s.name());
    if (monthYear.size() == 1) {
        writeSystemYear(c.out, s, year);
        return 0;
    }
    const int month = monthYear.empty() ? now.month : numbers[0];
    // The number of months can differ by system and year, so no fixed range is tested here; a
    // false result means that the year has no such month.
    if (!writeSystemMonth(c.out, s, year, month))
        return c.problems.usage("month " + std::to_string(month) + ": not a month of " +
                                std::to_string(year) + " in " + s.name());
    return 0;
}

// A month by number, or by its English name or its first three letters or more, in any case.
std::optional<int> monthNamed(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // A number is returned without a range check, so "13" gives 13 and the caller must test for 1
    // to 12.
    if (ec == std::errc() && end == text.data() + text.size()) return n;
    // Two letters can be ambiguous: "ma" begins both March and May. Three tell all twelve names
    // apart, so the first match below is the right one.
    if (text.size() < 3) return std::nullopt;
    for (int m = 0; m < 12; ++m) {
        const std::string_view name = Date::mname[m];
        // A text longer than the name cannot match, and refusing it here keeps the loop from
        // indexing past the name's end.
        bool match = text.size() <= name.size();
        for (std::size_t i = 0; match && i < text.size(); ++i)
            match = (text[i] | 0x20) == (name[i] | 0x20);
        if (match) return m + 1;
    }
    return std::nullopt;
}

// The calendar the options name, with its label for the titles ("" for the default).
std::optional<Calendar> chosenCalendar(const CalOptions& o, std::string& label) {
    const std::string name = o.julian ? "julian" : o.gregorian ? "gregorian" : o.calendar;
    // Clearing bit 0x20 makes an ASCII letter upper case, so a two-letter code such as "se" is
    // titled "SE"; longer names keep their spelling.
    label = name.size() == 2 ? std::string{static_cast<char>(name[0] & ~0x20),
                                           static_cast<char>(name[1] & ~0x20)}
                             : name;
    // This code is titled without a label, just as when no calendar is named.
    if (label == "IT") label.clear();
    return name.empty() ? labelCalendar() : calendarNamed(name);
}

int runCal(Context& c, const CalOptions& o) {
    Problems& problems = c.problems;
    // This comes before the checks below because they assume twelve months and years from 1, which
    // need not hold for a calendar system.
    if (const std::optional<datelib::System> s = systemNamed(o.calendar))
        return runSystemCal(c, *s, o.monthYear);
    // A copy, because the options are const here while the label and today's day number are still
    // to be filled in.
    GridStyle style = o.style;
    const std::optional<Calendar> calendar = chosenCalendar(o, style.label);
    if (!calendar)
        return problems.usage("\"" + o.calendar +
                              "\": no such calendar (julian, gregorian, swedish or a code that "
                              "datelib regions lists)");
    if (o.monthYear.size() > 2) return problems.usage("give at most MONTH and YEAR");
    for (const std::string& word : o.monthYear)
        if (word.size() > 1 && word[0] == '-') return problems.usage(word + ": no such option");
    // Today is taken in the chosen calendar, so near a month or year boundary the default month
    // can differ between calendars.
    const CivilDate now = calendar->civil(todayJdn());
    // A lone word asks for a whole year only without -3, -A or -B; "cal -3 2024" shows three
    // months around the current month number in 2024.
    const bool yearOnly = o.monthYear.size() == 1 && !o.three && o.after == 0 && o.before == 0;
    int month = now.month, year = now.year;
    const std::string* monthWord = o.monthYear.size() == 2 ? &o.monthYear[0] : nullptr;
    if (o.monthYear.size() == 1 && !yearOnly) monthWord = nullptr;
    if (!o.monthYear.empty()) {
        const std::string& y = o.monthYear.back();
        const auto [end, ec] = std::from_chars(y.data(), y.data() + y.size(), year);
        // The last word must be a year unless it is the only one, so "feb 2024" is accepted and
        // "2024 feb" is refused. A lone number is read as a year, never as a month: "cal 2" is the
        // year 2.
        if (ec != std::errc() || end != y.data() + y.size()) {
            if (o.monthYear.size() == 1 && monthNamed(y)) {  // cal feb: this year's February
                monthWord = &y;
                year = now.year;
            } else {
                return problems.usage("\"" + y + "\": not a number");
            }
        }
    }
    if (monthWord != nullptr) {
        const auto m = monthNamed(*monthWord);
        if (!m) return problems.usage("\"" + *monthWord + "\": not a month");
        month = *m;
    }
    if (month < 1 || month > 12)
        return problems.usage("month " + std::to_string(month) + ": not from 1 to 12");
    if (year < 1 || year > kLastDateYear)
        return problems.usage("year " + std::to_string(year) + ": not " + kYearsFromOne);
    const bool color = o.color == "always" || (o.color == "auto" && c.system.isTerminal(1));
    // Without colour, style.today keeps its initial value, so today's number is passed on only
    // when it is to be highlighted.
    if (color) style.today = todayJdn();
    if (o.year || (yearOnly && monthWord == nullptr && o.monthYear.size() == 1)) {
        writeYear(c.out, *calendar, year, style);
        return 0;
    }
    const int before = o.three ? 1 : o.before, after = o.three ? 1 : o.after;
    // Months are counted as year * 12 + month - 1, so stepping over a year's end is plain
    // subtraction: January 2024 is 24288, and one month before is 24287, December 2023. The 64-bit
    // type keeps the product from overflowing.
    const std::int64_t first = std::int64_t{year} * 12 + month - 1 - before;
    const std::int64_t last = std::int64_t{year} * 12 + month - 1 + after;
    // January of year 1 has index 12, so asking for the month before it gives 11 and is refused.
    // The year was checked above, but -3, -A and -B can still reach outside the range.
    if (first < 12 || last >= (std::int64_t{kLastDateYear} + 1) * 12)
        return problems.usage("the months lie outside the years " + kYearsFromOne);
    writeMonths(c.out, *calendar, first, static_cast<int>(last - first + 1), style);
    return 0;
}

}  // namespace

void commands::cal(CLI::App& app, Session& session) {
    auto o = newOptions<CalOptions>(session);
    CLI::App* cal = app.add_subcommand("cal", "Show a month, or a whole year, as a grid");
    setUsage(cal, "datelib cal [OPTIONS] [[MONTH] YEAR]");
    cal->add_option("MONTH YEAR", o->monthYear,
                    "[[MONTH] YEAR]; MONTH a number or a name (feb); today's month by default")
        ->type_name("");
    auto* region = cal->add_option("--region,--in", o->calendar,
                                   "The calendar: a region code that datelib regions lists, a "
                                   "calendar as convert --in names them, or a calendar system "
                                   "(hebrew, persian, ...), whose MONTH is its own month number "
                                   "(Tishri is 7)")
                       ->type_name("CAL");
    auto* j = cal->add_flag("--julian", o->julian, "The proleptic Julian calendar");
    auto* g = cal->add_flag("--gregorian", o->gregorian, "The proleptic Gregorian calendar");
    // In CLI11 an exclusion works in both directions, so each pair is stated once. chosenCalendar
    // can therefore test the flags in order without hiding a conflict.
    region->excludes(j)->excludes(g);
    j->excludes(g);
    auto* three = cal->add_flag("-3", o->three, "The month before and the month after too");
    auto* after = cal->add_option("-A", o->after, "N months after too")->type_name("N");
    auto* before = cal->add_option("-B", o->before, "N months before too")->type_name("N");
    cal->add_flag("-y", o->year, "The whole year")
        ->excludes(three)
        ->excludes(after)
        ->excludes(before);
    three->excludes(after)->excludes(before);
    // The limits on both counts reject negative numbers and keep a run to at most 1200 + 1 + 1200
    // = 2401 months, which fits the int passed to writeMonths.
    after->check(CLI::Range(0, 1200));
    before->check(CLI::Range(0, 1200));
    cal->add_flag("-M", o->style.mondayFirst, "Weeks from Monday");
    cal->add_flag("-w", o->style.weekNumbers, "ISO 8601 week numbers before the weeks");
    cal->add_flag("-j", o->style.dayOfYear, "Days as days of the year");
    // Without the option the field stays "auto"; a bare --color takes the default string "always",
    // which is why zero values are allowed.
    cal->add_option("--color", o->color,
                    "Today in reverse video: auto (on a terminal), always, never")
        ->type_name("WHEN")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->expected(0, 1)
        ->default_str("always");
    onRun(cal, session, [o](Context& c) { return runCal(c, *o); });
}

}  // namespace datelib::cli
