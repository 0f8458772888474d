// Calendar::format: the strftime letters against glibc's strftime on sampled days of the
// proleptic Gregorian calendar (the exhaustive sweep takes every day), the library's own letters
// and other calendars' labels by table, text() as a pattern, and snprintf's contract.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <datelib/calendars.h>
#include <datelib/systems.h>

#include "every_system.h"
#include "findings.h"
#include "strftime_oracle.h"

namespace {

using datelib::Calendar;
using namespace datelib::testing;

constexpr Calendar kGB = Calendar::reform(2361222);
constexpr Calendar kEngland = kGB.withYearStart({3, 25}, 1751);

TEST(CalendarFormat, MatchesStrftimeOnSampledGregorianDays) {
    Findings found;
    std::int64_t compared = 0;
    // Every 331st day meets every weekday, day of the month and month many times over; the
    // first and last days of the range and of the ISO years around them come on their own.
    auto check = [&](std::int32_t jdn) {
        const std::tm t = strftimeTm(jdn);
        for (const char* p : kStrftimePatterns) {
            const std::string want = strftimeText(t, p);
            const std::string got = Calendar::gregorian().format(jdn, p);
            ++compared;
            if (got != want)
                found.addf("format = strftime", "JDN %d, \"%s\": \"%s\", strftime \"%s\"", jdn, p,
                           got.c_str(), want.c_str());
        }
    };
    for (std::int32_t j = kStrftimeFirstJdn; j <= kStrftimeLastJdn; j += 331) check(j);
    for (std::int32_t j : {kStrftimeFirstJdn, kStrftimeFirstJdn + 6, kStrftimeLastJdn - 6,
                           kStrftimeLastJdn, 2451544, 2451545, 2454830, 2454829})
        check(j);
    EXPECT_GT(compared, 50000);
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// The patterns that take the short roads (four-digit years, three numbers, or names and numbers
// in the order of "%A, %B %-d, %Y"), the patterns just outside those shapes, and the years
// just outside four digits, as strftime writes them, into a buffer of every size from the
// text's length on, and with the 32 bytes the name road asks for.
TEST(CalendarFormat, ShortRoadsAsStrftimeWrites) {
    const char* const patterns[] = {
        "%Y-%m-%d",        "%d.%m.%Y",      "%m/%d/%Y",        "%Y%m%d",         "%Y %m %d",
        "%A, %B %-d, %Y",  "%a, %b %d, %Y", "%A %h %e, %Y",    "%B %-d, %Y",     "%b %e %Y",
        "%A, %B %-d, %Y.", "%A%B %-d, %Y",  "%A, %B %-d,  %Y", "%A, %B %_d, %Y", "%Y-%m-%-d",
        "%A, %B %-d, %C",  "%B %-d %% %Y"};
    Findings found;
    const auto check = [&](std::int32_t jdn) {
        const std::tm t = strftimeTm(jdn);
        for (const char* p : patterns) {
            const std::string want = strftimeText(t, p);
            for (std::size_t size :
                 {want.size() + 1, want.size() + 2, std::size_t{32}, std::size_t{40}}) {
                char buf[64];
                std::memset(buf, 'x', sizeof buf);
                const std::size_t n = Calendar::gregorian().format(buf, size, jdn, p);
                const std::string got(buf, std::min(n, size - 1));
                if (n != want.size() || (n < size && (got != want || buf[n] != '\0')) ||
                    (n >= size && got != want.substr(0, size - 1)))
                    found.addf("short roads = strftime", "JDN %d, \"%s\" in %zu: \"%s\" (%zu)", jdn,
                               p, size, got.c_str(), n);
            }
        }
    };
    for (std::int32_t j = kStrftimeFirstJdn; j <= kStrftimeLastJdn; j += 97) check(j);
    // The last day of 999 and the first of 1000, the last of 9999.
    for (std::int32_t j : {2086302, 2086303, kStrftimeLastJdn}) check(j);
    EXPECT_EQ(found.total(), 0u) << found.report();
}

struct Case {
    Calendar calendar;
    std::int32_t jdn;
    const char* pattern;
    const char* text;
};

TEST(CalendarFormat, LabelsOfEachCalendarAndOwnLetters) {
    const Case cases[] = {
        // The header's examples.
        {Calendar::gregorian(), 2448451, "%A, %B %-d, %Y", "Saturday, July 13, 1991"},
        {Calendar::julian(), 1705426, "%-d %B %L", "15 March 44 B.C.E."},
        {kGB, 2361222, "%a %-d %b %Y", "Thu 14 Sep 1752"},
        {Calendar::julian(), 2299160, "%F", "1582-10-04"},
        // Astronomical years before 1: %C and %y round down, widths count the sign.
        {Calendar::julian(), 1705426, "%Y|%C|%y|%o|%N|%Q|%F|%D",
         "-43|-1|57|44|B.C.E.|44 B.C.E.|-43-03-15|03/15/57"},
        {Calendar::julian(), 1705426, "%06Y|%_6Y|%-6Y|%6C", "-00043|   -43|   -43|-00001"},
        {Calendar::julian(), 1721423, "%L|%Y|%N|%o|%C|%y|%j", "1 B.C.E.|0|B.C.E.|1|0|00|366"},
        {Calendar::julian(), 1721424, "%L|%Y|%N|%o", "1|1|C.E.|1"},
        // A reform: the day of the year and the weeks count the days the year has.
        {kGB, 2361221, "%A %-d %B %Y|%j %U %W", "Wednesday 2 September 1752|246 35 35"},
        {kGB, 2361222, "%j %U %W|%G-W%V-%u", "247 35 35|1752-W37-4"},
        // ISO weeks are the proleptic Gregorian ones in every calendar.
        {Calendar::julian(), 2299160, "%F %G-W%V-%u %j", "1582-10-04 1582-W41-4 277"},
        // A year start: the year and its days as reckoned, both years where they differ.
        {kEngland, 2353712, "%B %-d, %Q|%Y %j %U|%L|%F",
         "February 11, 1731/32|1731 324 46|1731|1731-02-11"},
        {kEngland, 2360693, "%Q %Y %j", "1750/51 1750 365"},
        {kEngland, 2360694, "%Q %Y %j", "1751 1751 001"},
        // Both ends of the 32-bit days.
        {Calendar::gregorian(), 2147483647, "%Y %C %y %F %J %G %V",
         "5874898 58748 98 5874898-06-03 2147483647 5874898 23"},
        {Calendar::julian(), -2147483647 - 1, "%F %J %L %G-W%V",
         "-5884202-03-16 -2147483648 5884203 B.C.E. -5884323-W19"},
        // Unknown letters, refused modifiers and a last '%' stand as written.
        {Calendar::gregorian(), 2448451, "%K|%5K|100%|%Ej|%OJ|%^q", "%K|  %5K|100%|%Ej|%OJ|%^Q"},
        {Calendar::gregorian(), 2448451, "%^10B|%#a|%_3J|%-J|%5Q|%^N",
         "      JULY|SAT|2448451|2448451| 1991|C.E."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.calendar.format(c.jdn, c.pattern), c.text) << c.pattern << " on " << c.jdn;
}

// "%B %-d, %Q" is text()'s own form, in every calendar: both years of a split year, the era
// before 1, a reform's gap.
TEST(CalendarFormat, TextIsAPattern) {
    const Calendar calendars[] = {kEngland, kGB, Calendar::julian(), Calendar::swedish(),
                                  Calendar::gregorian().withYearStart({9, 1})};
    Findings found;
    for (const Calendar& c : calendars)
        for (std::int32_t jdn : {1705000, 1721000, 2340000, 2353000, 2360000})
            for (std::int32_t j = jdn; j < jdn + 3000; ++j)
                if (c.format(j, "%B %-d, %Q") != c.text(j))
                    found.addf("format = text", "JDN %d: %s", j, c.text(j).c_str());
    EXPECT_EQ(found.total(), 0u) << found.report();
}

TEST(CalendarFormat, WritesAsSnprintf) {
    const Calendar g = Calendar::gregorian();
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(g.format(buf, 0, 2448451, "%F"), 10u);
    EXPECT_EQ(buf[0], 'x');  // size 0 writes nothing
    EXPECT_EQ(g.format(buf, 5, 2448451, "%F"), 10u);
    EXPECT_STREQ(buf, "1991");
    EXPECT_EQ(buf[5], 'x');
    EXPECT_EQ(g.format(buf, sizeof buf, 2448451, ""), 0u);
    EXPECT_STREQ(buf, "");
    // Cut inside a name and inside a padded number, with the whole length still counted.
    EXPECT_EQ(g.format(buf, sizeof buf, 2448451, "%A, %B"), 14u);
    EXPECT_STREQ(buf, "Saturda");
    EXPECT_EQ(g.format(buf, 4, 2448451, "%_6d"), 6u);
    EXPECT_STREQ(buf, "   ");
    // A conversion the writer does not know stands whole however long its flags run.
    const std::string flags = "%" + std::string(300, '-') + "K";
    EXPECT_EQ(g.format(2448451, flags + "|%Y"), flags + "|1991");
    // The string form holds texts longer than any buffer of its own; widths stop at 1024.
    const std::string wide = g.format(2448451, "%300B|%99999d");
    EXPECT_EQ(wide.size(), 300u + 1u + 1024u);
    EXPECT_EQ(wide.substr(292, 9), "    July|");
    EXPECT_EQ(wide.substr(wide.size() - 3), "013");
}

// In a buffer of any size the text is the whole one cut short, its zero after it, and no byte
// past the size is touched: names are written 16 bytes at a time where there is room, and a
// system's names, of any length, through the same writer.
template <typename Labels>
void checkEveryBufferSize(const Labels& labels, std::int32_t jdn, const char* pattern) {
    const std::string whole = labels.format(jdn, pattern);
    for (std::size_t size = 0; size <= whole.size() + 2; ++size) {
        char buf[96];
        std::memset(buf, 'x', sizeof buf);
        ASSERT_EQ(labels.format(buf, size, jdn, pattern), whole.size()) << pattern;
        if (size != 0) {
            const std::size_t kept = std::min(size - 1, whole.size());
            EXPECT_EQ(std::string(buf, kept), whole.substr(0, kept)) << pattern << size;
            EXPECT_EQ(buf[kept], '\0') << pattern << " in " << size;
        }
        for (std::size_t k = size; k < sizeof buf; ++k)
            ASSERT_EQ(buf[k], 'x') << pattern << " in " << size << ": byte " << k;
    }
}

TEST(CalendarFormat, EveryBufferSizeHoldsTheTextCutShort) {
    const char* const patterns[] = {"%A, %B %-d, %Y", "%Y-%m-%d", "%a %b %e %h|%-m", "%d %B %Y %%",
                                    "%B%B%B%B %A%A%A %j"};
    for (const Calendar& c : {Calendar::gregorian(), *Calendar::region("GB")})
        for (const std::int32_t jdn : {2448451, 2361221, 1705426})
            for (const char* p : patterns) checkEveryBufferSize(c, jdn, p);
    for (const datelib::System& s : datelib::testing::everySystem())
        for (std::int32_t jdn = 2460000; jdn < 2460400; jdn += 29)
            for (const char* p : patterns) checkEveryBufferSize(s, jdn, p);
}

}  // namespace
