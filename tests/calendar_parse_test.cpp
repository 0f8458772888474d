// Calendar::parse: the forms Date reads in each calendar's own labels with the weekday of that
// calendar, dual years, ISO week and ordinal dates and the reasons a day is refused, by table;
// patterns by table and against glibc's strptime on texts strftime writes; a round trip of
// format and parse on sampled days (tests/exhaustive holds every day).
#include <cctype>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include <date/iso_week.h>
#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "findings.h"
#include "pattern_common.h"
#include "strftime_oracle.h"

namespace {

using datelib::Calendar;
using datelib::CivilParse;
using datelib::ParseError;
using namespace datelib::testing;

constexpr Calendar kGB = Calendar::reform(2361222);
constexpr Calendar kEngland = kGB.withYearStart({3, 25}, 1751);

struct Case {
    Calendar calendar;
    const char* text;
    const char* pattern;  // null: the forms Date reads
    std::int32_t jdn;     // 0 when refused
    ParseError error;
    std::size_t offset;
};

// With `prefix`, the date at the start of the text by parsePrefix.
void check(const Case& c, bool prefix = false) {
    const CivilParse r = c.pattern == nullptr ? c.calendar.parse(c.text)
                         : prefix             ? c.calendar.parsePrefix(c.text, c.pattern)
                                              : c.calendar.parse(c.text, c.pattern);
    EXPECT_EQ(r.error, c.error) << c.text << ": " << datelib::describe(r.error);
    EXPECT_EQ(r.offset, c.offset) << c.text;
    EXPECT_EQ(r.jdn, c.jdn) << c.text;
    if (r) {
        EXPECT_EQ(r.date, c.calendar.civil(c.jdn)) << c.text;
    }
}

constexpr ParseError kOk = ParseError::none;

TEST(CalendarParse, FormsInEachCalendarsLabels) {
    const Calendar g = Calendar::gregorian(), j = Calendar::julian();
    const Case cases[] = {
        // The weekday is this calendar's: October 14, 1066 was a Saturday (Julian), and the
        // proleptic Gregorian October 14, 1066 a Sunday.
        {g, "Sunday, October 14, 1066", nullptr, 2110695, kOk, 24},
        {g, "Saturday, October 14, 1066", nullptr, 0, ParseError::weekday_mismatch, 0},
        {j, "Saturday, October 14, 1066", nullptr, 2110701, kOk, 26},
        {kGB, "Wednesday, September 2, 1752", nullptr, 2361221, kOk, 28},
        {kGB, "Thursday, September 14, 1752", nullptr, 2361222, kOk, 28},
        // Word forms are read in the calendar's months: 1700 is a Julian leap year.
        {j, "29 February 1700", nullptr, 2342042, kOk, 16},
        {g, "29 February 1700", nullptr, 0, ParseError::day_not_in_month, 0},
        {g, "2/29/1900", nullptr, 0, ParseError::day_not_in_month, 2},
        {kGB, "September 5, 1752", nullptr, 0, ParseError::reform_gap, 10},
        // A gap that runs to the month's end: Julian December 21, 1699, then January 1, 1700.
        {Calendar::reform(2341973), "December 31, 1699", nullptr, 0, ParseError::reform_gap, 9},
        {Calendar::reform(2341973), "December 21, 1699", nullptr, 2341972, kOk, 17},
        // Eras and years for people; the forms count no year 0.
        {j, "15 March 44 B.C.E.", nullptr, 1705426, kOk, 18},
        {j, "March 15, 44 BC", nullptr, 1705426, kOk, 15},
        {j, "3/15/44 bce", nullptr, 1705426, kOk, 11},
        {g, "  July 13, 1991 AD ", nullptr, 2448451, kOk, 19},
        {g, "July 13, 0", nullptr, 0, ParseError::year_zero, 9},
        // ISO 8601 with astronomical years, and its week and ordinal dates, which are the
        // proleptic Gregorian calendar's in every calendar.
        {g, "1991-07-13", nullptr, 2448451, kOk, 10},
        {j, "1991-06-30", nullptr, 2448451, kOk, 10},
        {j, "-0043-03-15", nullptr, 1705426, kOk, 11},
        {g, "+10000-01-01", nullptr, 5373485, kOk, 12},
        {j, "1991-W28-6", nullptr, 2448451, kOk, 10},
        {j, "1991-194", nullptr, 2448451, kOk, 8},
        // An ordinal day has three digits: with two or one, ISO 8601 writes a month at reduced
        // precision ("1985-12" is December 1985), which names no day.
        {g, "1985-004", nullptr, 2446070, kOk, 8},
        {g, "1985-12", nullptr, 0, ParseError::bad_separator, 7},
        {g, "1985-4", nullptr, 0, ParseError::bad_separator, 6},
        // A week the year lacks is refused where its number begins: 2010 has 52 ISO weeks,
        // 2009 and 2015 have 53; a day of the year past its end, where that day begins.
        {g, "2010-W53-1", nullptr, 0, ParseError::week_not_in_year, 6},
        {g, "2009-W53-5", nullptr, 2455198, kOk, 10},
        {g, "2015-W53-7", nullptr, 2457391, kOk, 10},
        {g, "  2010-W00-1", nullptr, 0, ParseError::week_not_in_year, 8},
        {g, "1991-366", nullptr, 0, ParseError::day_not_in_month, 5},
        {g, "44-03-15", nullptr, 1737205, kOk, 8},  // ISO, no month being 44
        {g, "1-2-24", nullptr, 1729827, kOk, 6},    // January 2, 24: M-D-Y first
        // Dual years: both must be those of the day.
        {kEngland, "February 11, 1731/32", nullptr, 2353712, kOk, 20},
        {kEngland, "February 11, 1731", nullptr, 2353712, kOk, 17},
        {kEngland, "March 24, 1750/51", nullptr, 2360693, kOk, 17},
        {kEngland, "February 11, 1732/31", nullptr, 0, ParseError::dual_year_mismatch, 13},
        {kEngland, "June 11, 1731/32", nullptr, 0, ParseError::dual_year_mismatch, 9},
        {kEngland, "February 1, 1751", nullptr, 0, ParseError::reform_gap, 9},
        {kGB, "February 11, 1731/32", nullptr, 0, ParseError::dual_year_mismatch, 13},
        // Numeric and name forms, and where a text that is none of them fails.
        {g, "7-13-1991", nullptr, 2448451, kOk, 9},
        {g, "13 Jul 1991", nullptr, 2448451, kOk, 11},
        {g, "SAT, JUL 13, 1991", nullptr, 2448451, kOk, 17},
        {g, "13/13/1991", nullptr, 0, ParseError::month_out_of_range, 0},
        {g, "July 13, 1991 x", nullptr, 0, ParseError::trailing_text, 14},
        {g, "Julember 13, 1991", nullptr, 0, ParseError::bad_number, 3},
        {g, " ", nullptr, 0, ParseError::empty, 1},
        {g, "December 31, 5874898", nullptr, 0, ParseError::year_out_of_range, 13},
    };
    for (const Case& c : cases) check(c);
}

TEST(CalendarParse, PatternsByTable) {
    const Calendar g = Calendar::gregorian(), j = Calendar::julian();
    // Years from September 1: the year -5884323 would begin before the first 32-bit day (May
    // 15, -5884323), -5884322 on September 1 of the January year -5884323.
    const Calendar september = g.withYearStart({9, 1});
    const Case cases[] = {
        {j, "15 March 44 B.C.E.", "%-d %B %L", 1705426, kOk, 18},
        {j, "15 march 44 bc", "%d %b %o %N", 1705426, kOk, 14},
        {g, "19910713", "%Y%m%d", 2448451, kOk, 8},
        {g, "Sat Jul 13 1991", "%a %b %e %Y", 2448451, kOk, 15},
        {g, "  7/ 3/91", "%_m/%_d/%y", 2448441, kOk, 9},
        // %y alone as strptime takes it: 69 to 99 in the 1900s, 0 to 68 in the 2000s.
        {g, "69-01-01", "%y-%m-%d", 2440223, kOk, 8},
        {g, "68-12-31", "%y-%m-%d", 2476747, kOk, 8},
        {g, "19 91-07-13", "%C %y-%m-%d", 2448451, kOk, 11},
        {g, "1991 194", "%Y %j", 2448451, kOk, 8},
        {g, "1991 28 6", "%Y %U %w", 2448458, kOk, 9},
        {g, "1991 28 6", "%Y %W %u", 2448458, kOk, 9},
        {g, "1991-W28-6", "%G-W%V-%u", 2448451, kOk, 10},
        {g, "2448451", "%J", 2448451, kOk, 7},
        {g, "-5 %K", "%J %K", -5, kOk, 5},
        {g, "100% 2448451", "100%% %J", 2448451, kOk, 12},
        {kEngland, "11 Feb 1731/32", "%d %b %Q", 2353712, kOk, 14},
        // Refusals: fields that name no day, or different ones.
        {g, "July 1991", "%B %Y", 0, ParseError::no_single_day, 9},
        // A field at odds with the day is reported where it begins.
        {g, "2448451 1991-07-14", "%J %F", 0, ParseError::fields_disagree, 16},
        {g, "2448451 1992-07-13", "%J %F", 0, ParseError::fields_disagree, 8},
        {g, "2448451 Aug 13 1991", "%J %b %d %Y", 0, ParseError::fields_disagree, 8},
        {g, "1991-07-13  195", "%F %j", 0, ParseError::fields_disagree, 12},
        {g, "1991-07-13 W29", "%F W%V", 0, ParseError::fields_disagree, 12},
        {g, "1991-07-13 1992", "%F %G", 0, ParseError::fields_disagree, 11},
        {g, "Friday 1991-07-13", "%A %F", 0, ParseError::weekday_mismatch, 0},
        {g, "1991-7-13", "%Y-%m-%d", 2448451, kOk, 9},
        {g, "1991-07-13", "%Y/%m/%d", 0, ParseError::bad_separator, 4},
        {g, "Jux 13 1991", "%b %d %Y", 0, ParseError::bad_month_name, 0},
        {g, "1991 366", "%Y %j", 0, ParseError::day_not_in_month, 5},
        {g, "000 1991", "%j %Y", 0, ParseError::day_not_in_month, 0},
        {g, "10-W53-1", "%g-W%V-%u", 0, ParseError::week_not_in_year, 4},
        {g, "2010-W99-1", "%G-W%V-%u", 0, ParseError::week_not_in_year, 6},
        {g, "1991-13-01", "%F", 0, ParseError::month_out_of_range, 5},
        {g, "1991-07-13 x", "%F", 0, ParseError::trailing_text, 11},
        // An era word is a word of its own: "B.C.E.x" is none, and stays in the text.
        {j, "15 March 44 B.C.E.x", "%-d %B %L", 0, ParseError::trailing_text, 12},
        // A later year of one digit is a year of its own, not the 1702 of "1701/02".
        {kEngland, "11 Feb 1701/02", "%d %b %Q", 2342755, kOk, 14},  // Julian 1702-02-11
        {kEngland, "11 Feb 1701/2", "%d %b %Q", 0, ParseError::dual_year_mismatch, 7},
        // %u counts Monday 1 to Sunday 7: 0 is no weekday (glibc's strptime refuses it too).
        {g, "1991-07-14 7", "%Y-%m-%d %u", 2448452, kOk, 12},
        {g, "1991-07-14 0", "%Y-%m-%d %u", 0, ParseError::bad_number, 11},
        // The last week of 1991 by %U ends on Tuesday, December 31: its Wednesday is 1992's.
        {g, "1991 52 2", "%Y %U %w", 2448622, kOk, 9},
        {g, "1991 52 3", "%Y %U %w", 0, ParseError::day_not_in_month, 9},
        {september, "1 September -5884322", "%-d %B %Y", -2147483539, kOk, 20},
        {september, "1 September -5884323", "%-d %B %Y", 0, ParseError::year_out_of_range, 12},
    };
    for (const Case& c : cases) check(c);
}

// Week 53 is read in exactly the years that iso_week.h gives 53 weeks, both signs of the
// year; in the rest it is refused where the week's number begins.
TEST(CalendarParse, Week53InTheYearsThatHaveIt) {
    const Calendar g = Calendar::gregorian();
    Findings found;
    for (int y = -2400; y <= 2400; ++y) {
        const bool has53 = unsigned((iso_week::year{y} / iso_week::last).weeknum()) == 53;
        const std::string year = std::to_string(y);
        const CivilParse r = g.parse(year + "-W53-4", "%G-W%V-%u");
        const bool ok =
            has53 ? r && r.jdn == *datelib::isoWeekJdn({y, 53, 4})
                  : r.error == ParseError::week_not_in_year && r.offset == year.size() + 2;
        if (!ok)
            found.addf("week 53 as iso_week.h has it", "%d: %s at %zu", y,
                       datelib::describe(r.error), r.offset);
    }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// The same pattern with an E modifier on every conversion, which the reader takes as the plain
// letter but the common road (the letters most patterns are made of, read straight) leaves to
// the full reader: both roads must give the same answer, refusals and their places included.
std::string withModifiers(const std::string& pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        out += pattern[i];
        if (pattern[i] != '%') continue;
        while (i + 1 < pattern.size() && std::strchr("-_0^#", pattern[i + 1]) != nullptr)
            out += pattern[++i];
        if (i + 1 < pattern.size()) {
            out += 'E';
            out += pattern[++i];
        }
    }
    return out;
}

TEST(CalendarParse, CommonRoadAgreesWithTheFullReader) {
    const char* const patterns[] = {
        "%Y-%m-%d",       "%F",       "%Y%m%d",     "%d.%m.%Y",    "%m/%d/%Y", "%a, %b %d, %Y",
        "%A, %B %-d, %Y", "%e %h %Y", "%Y-%m-%d%%", "%d %B %Y %A", "%Y %m"};
    const char* const texts[] = {"1991-07-13",
                                 " 1991-07-13",
                                 "1991- 7-13",
                                 "1991-7-13",
                                 "-1991-07-13",
                                 "+1991-07-13",
                                 "1991-02-30",
                                 "1991-13-01",
                                 "1991-00-10",
                                 "0000-01-01",
                                 "99999999999-01-01",
                                 "12345-01-01",
                                 "1991-07-13 ",
                                 "1991-07-13x",
                                 "1991/07-13",
                                 "1991-07/13",
                                 "1991-07-1:",
                                 "1991-07",
                                 "19910713",
                                 "199107131",
                                 "13.07.1991",
                                 "7/13/1991",
                                 "07/13/1991 ",
                                 "Sat, Jul 13, 1991",
                                 "saturday, JULY 13, 1991",
                                 "Fri, Jul 13, 1991",
                                 "Sat, Jux 13, 1991",
                                 "Sa, Jul 13, 1991",
                                 "Sat, July 13, 1991",
                                 "Saturday, July 13, 1991",
                                 "13 Jul 1991",
                                 "13 July 1991 Saturday",
                                 "13 July 1991 Sun",
                                 "1991-07-13%",
                                 "1991 07",
                                 "",
                                 "%",
                                 "Sat",
                                 "1582-10-10"};
    const Calendar calendars[] = {Calendar::gregorian(), Calendar::julian(), kGB,
                                  *Calendar::region("IT")};
    for (const Calendar& c : calendars)
        for (const char* p : patterns)
            for (const char* t : texts) {
                const CivilParse common = c.parse(t, p);
                const CivilParse full = c.parse(t, withModifiers(p));
                EXPECT_EQ(common.error, full.error) << t << " by " << p;
                EXPECT_EQ(common.offset, full.offset) << t << " by " << p;
                EXPECT_EQ(common.jdn, full.jdn) << t << " by " << p;
                EXPECT_EQ(common.date, full.date) << t << " by " << p;
            }
}

// The common road itself, whose fields a refusal of the full reader's would otherwise hide (it
// hands every text it misreads to the full reader, which gives the same answer slower).
TEST(CalendarParse, CommonRoadReadsTheFields) {
    using datelib::detail::CommonFields;
    struct Road {
        const char* text;
        const char* pattern;
        bool taken;
        std::int64_t year;
        std::uint32_t month, day, weekday0;
    } const roads[] = {
        {"1991-07-13", "%Y-%m-%d", true, 1991, 7, 13, CommonFields::kNoWeekday},
        {"0001-12-31", "%Y-%m-%d", true, 1, 12, 31, CommonFields::kNoWeekday},
        {"1991/7/3", "%Y/%m/%d", true, 1991, 7, 3, CommonFields::kNoWeekday},
        {"13.07.1991", "%d.%m.%Y", true, 1991, 7, 13, CommonFields::kNoWeekday},
        {"12345-01-02", "%Y-%m-%d", true, 12345, 1, 2, CommonFields::kNoWeekday},
        {"19910713", "%Y%m%d", true, 1991, 7, 13, CommonFields::kNoWeekday},
        {"1991-07-13", "%F", true, 1991, 7, 13, CommonFields::kNoWeekday},
        {"Sat, Jul 13, 1991", "%a, %b %d, %Y", true, 1991, 7, 13, 6},
        {"saturday, SEPTEMBER  3, 1991", "%A, %B %e, %Y", true, 1991, 9, 3, 6},
        {"1991-07-1x", "%Y-%m-%d", false, 0, 0, 0, 0},
        // Ten bytes of the full width, each separator the pattern's own.
        {"1991/07-13", "%Y-%m-%d", false, 0, 0, 0, 0},
        {"1991-07/13", "%Y-%m-%d", false, 0, 0, 0, 0},
        {"-1991-07-13", "%Y-%m-%d", false, 0, 0, 0, 0},
        {"1991 07", "%Y %m", false, 0, 0, 0, 0},
        {"1991 194", "%Y %j", false, 0, 0, 0, 0},
    };
    for (const Road& r : roads) {
        CommonFields f;
        ASSERT_EQ(datelib::detail::readCommonPattern(r.text, r.pattern, f), r.taken) << r.text;
        if (!r.taken) continue;
        EXPECT_EQ(f.year, r.year) << r.text;
        EXPECT_EQ(f.month, r.month) << r.text;
        EXPECT_EQ(f.day, r.day) << r.text;
        EXPECT_EQ(f.weekday0, r.weekday0) << r.text;
    }
}

// The patterns strptime reads as this reader does, on texts strftime writes (names also in
// upper and lower case): both give the same year, month and day.
TEST(CalendarParse, PatternsAgreeWithStrptime) {
    const char* const patterns[] = {"%Y-%m-%d",     "%F",      "%d %B %Y", "%a, %b %e, %Y",
                                    "%A %-d %h %Y", "%Y %j",   "%Y %U %a", "%Y %W %u",
                                    "%C-%y-%m-%d",  "%m/%d/%Y"};
    Findings found;
    int compared = 0;
    for (std::int32_t jdn = kStrftimeFirstJdn; jdn <= kStrftimeLastJdn; jdn += 997) {
        const std::tm t = strftimeTm(jdn);
        for (const char* p : patterns) {
            std::string text = strftimeText(t, p);
            for (int fold = 0; fold < 3; ++fold) {
                if (fold == 1)
                    for (char& ch : text) ch = static_cast<char>(std::toupper(ch));
                if (fold == 2)
                    for (char& ch : text) ch = static_cast<char>(std::tolower(ch));
                std::tm s{};
                const char* end = strptime(text.c_str(), p, &s);
                const CivilParse ours = Calendar::gregorian().parse(text, p);
                ++compared;
                const bool same = end != nullptr && *end == '\0' && ours &&
                                  ours.date.year == s.tm_year + 1900 &&
                                  ours.date.month == s.tm_mon + 1 && ours.date.day == s.tm_mday;
                if (!same)
                    found.addf("parse = strptime", "\"%s\" by \"%s\": %d-%d-%d, strptime %d-%d-%d",
                               text.c_str(), p, ours.date.year, ours.date.month, ours.date.day,
                               s.tm_year + 1900, s.tm_mon + 1, s.tm_mday);
            }
        }
    }
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// A date at the start of a text that goes on: the day and its end, by the common road (the text
// the date alone, or with white space after it) and by the full reader (anything after it).
TEST(CalendarParse, PrefixReadsTheDateAtTheStart) {
    const Calendar g = Calendar::gregorian(), it = *Calendar::region("IT");
    const Case cases[] = {
        {g, "13/07/1991", "%d/%m/%Y", 2448451, kOk, 10},
        {g, "13/07/1991   ", "%d/%m/%Y", 2448451, kOk, 10},
        {g, "13/07/1991 Lady Day", "%d/%m/%Y", 2448451, kOk, 10},
        {g, "13/07/1991,parish of St Mary", "%d/%m/%Y", 2448451, kOk, 10},
        {g, "13/07/199123", "%d/%m/%4Y", 2448451, kOk, 10},  // as wide as its width
        {g, "Sat, Jul 13, 1991 at noon", "%a, %b %d, %Y", 2448451, kOk, 17},
        {g, "13 July 1991 Saturday, fair", "%d %B %Y %A", 2448451, kOk, 21},
        {it, "4/10/1582 then", "%d/%m/%Y", 2299160, kOk, 9},
        // A pattern that ends in white space takes it, but the date ends before it.
        {g, "13/07/1991  x", "%d/%m/%Y ", 2448451, kOk, 10},
        // Refused as parse refuses the text up to there, wherever it stops.
        {it, "10/10/1582 then", "%d/%m/%Y", 0, ParseError::reform_gap, 0},
        {g, "30/02/1991 x", "%d/%m/%Y", 0, ParseError::day_not_in_month, 0},
        {g, "Fri, Jul 13, 1991 x", "%a, %b %d, %Y", 0, ParseError::weekday_mismatch, 0},
        {g, "13/07/ x", "%d/%m/%Y", 0, ParseError::bad_number, 7},
        {g, "13-07-1991", "%d/%m/%Y", 0, ParseError::bad_separator, 2},
    };
    for (const Case& c : cases) check(c, true);
}

// glibc's strptime reads a date at the start of a text and says where it stopped: on texts
// strftime writes with more after them, both read the same day and stop at the same byte.
TEST(CalendarParse, PrefixAgreesWithStrptime) {
    const char* const patterns[] = {"%Y-%m-%d",     "%d/%m/%Y", "%d %B %Y", "%a, %b %e, %Y",
                                    "%A %-d %h %Y", "%Y %j",    "%Y %W %u", "%m/%d/%Y %a"};
    const char* const after[] = {",parish of St Mary", " at noon", ";1", "\tx"};
    Findings found;
    int compared = 0;
    for (std::int32_t jdn = kStrftimeFirstJdn; jdn <= kStrftimeLastJdn; jdn += 4999) {
        const std::tm t = strftimeTm(jdn);
        for (const char* p : patterns)
            for (const char* rest : after) {
                const std::string text = strftimeText(t, p) + rest;
                std::tm s{};
                const char* end = strptime(text.c_str(), p, &s);
                const CivilParse ours = Calendar::gregorian().parsePrefix(text, p);
                ++compared;
                const bool same = end != nullptr && ours &&
                                  ours.offset == static_cast<std::size_t>(end - text.c_str()) &&
                                  ours.date.year == s.tm_year + 1900 &&
                                  ours.date.month == s.tm_mon + 1 && ours.date.day == s.tm_mday;
                if (!same)
                    found.addf("parsePrefix = strptime", "\"%s\" by \"%s\": %d-%d-%d at %zu",
                               text.c_str(), p, ours.date.year, ours.date.month, ours.date.day,
                               ours.offset);
            }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// What format writes, parse reads back: by every pattern that names a day, and in the forms Date
// reads, text() among them, in calendars of every kind.
TEST(CalendarParse, ReadsBackWhatFormatWrites) {
    const Calendar calendars[] = {Calendar::gregorian(), Calendar::julian(), kGB, kEngland,
                                  Calendar::swedish()};
    const char* const patterns[] = {
        "%F", "%A, %B %-d, %Q", "%-d %b %L",   "%Y %j",   "%G-W%V-%u",
        "%J", "%Y %U %a",       "%e %B %o %N", "%5Y%m%d", "%_6Y/%_m/%_d"};
    // ISO 8601 as it is written, with four digits at least ("%F" of the year 1, "1-06-07",
    // is January 6, 7 in the M-D-Y form, as Date reads it).
    const char* const forms[] = {"%B %-d, %Q", "%04Y-%m-%d", "%A, %B %-d, %Q",
                                 "%-m/%-d/%Q", "%-d %B %Q",  "%G-W%V-%u"};
    Findings found;
    for (const Calendar& c : calendars)
        for (std::int32_t jdn = 1000000; jdn < 3000000; jdn += 173) {
            for (const char* p : patterns) {
                const std::string text = c.format(jdn, p);
                const CivilParse r = c.parse(text, p);
                if (r.jdn != jdn || !r)
                    found.addf("parse(format(p), p)", "JDN %d: \"%s\" by \"%s\": %s", jdn,
                               text.c_str(), p, datelib::describe(r.error));
            }
            for (const char* p : forms) {
                const std::string text = c.format(jdn, p);
                if (c.parse(text).jdn != jdn)
                    found.addf("parse(format(form))", "JDN %d: \"%s\"", jdn, text.c_str());
            }
            if (c.parse(c.text(jdn)).jdn != jdn)
                found.addf("parse(text())", "JDN %d: \"%s\"", jdn, c.text(jdn).c_str());
        }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
