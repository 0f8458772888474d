// Every national reform against the calendar tool that lists them: the month of the last Julian
// day and the month of the first Gregorian day of each region, laid out day by day in its
// vertical form, equal what `ncal -h -s CODE MONTH YEAR` prints.
#include <array>
#include <cstdint>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "calendar_oracles.h"

namespace {

using datelib::Calendar;
using datelib::CivilDate;

constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kDays{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// The month in the tool's vertical layout: a title, then one row per weekday from Sunday, with
// one column per week of the month's real days.
std::string layout(const Calendar& c, std::int32_t year, unsigned month) {
    std::string title = std::string("    ") + kMonths[month - 1] + " " + std::to_string(year);
    title.resize(22, ' ');
    std::array<std::string, 7> rows;
    for (int w = 0; w < 7; ++w) rows[w] = kDays[w];
    const datelib::JdnRange r = *c.monthDays(year, month);
    const std::int64_t first_sunday = r.first - (static_cast<int>(datelib::weekday(r.first)) - 1);
    std::array<std::array<int, 6>, 7> grid{};
    for (std::int64_t j = r.first; j <= r.last; ++j) {
        const int wd = static_cast<int>(datelib::weekday(static_cast<std::int32_t>(j))) - 1;
        grid[wd][static_cast<std::size_t>((j - first_sunday) / 7)] =
            c.civil(static_cast<std::int32_t>(j)).day;
    }
    std::string out = title + "\n";
    for (int w = 0; w < 7; ++w) {
        std::string row = kDays[w];
        for (const int d : grid[w]) {
            char cell[8];
            std::snprintf(cell, sizeof cell, d ? " %2d" : "   ", d);
            row += cell;
        }
        out += row + "\n";
    }
    return out;
}

TEST(Regions, ReformMonthsAsTheToolPrintsThem) {
    // The list itself is the tool's: every code it prints, each once, with its last Julian day.
    const std::optional<std::string> listing =
        datelib::testing::commandOutput("LC_ALL=C ncal -p 2>&1");
    ASSERT_TRUE(listing) << "ncal (Debian package ncal) is needed";
    std::size_t listed = 0;
    for (const datelib::Region& r : datelib::regions()) {
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s %-14s %04d-%02d-%02d", std::string(r.code).c_str(),
                      std::string(r.name).c_str(), r.lastJulian.year, r.lastJulian.month,
                      r.lastJulian.day);
        EXPECT_NE(listing->find(entry), std::string::npos) << entry;
        EXPECT_EQ(Calendar::region(r.code), r.calendar());
        EXPECT_EQ(Calendar::julian().jdn(r.lastJulian), r.firstGregorianJdn - 1) << r.code;
        ++listed;
    }
    // ... and no entry of it is missing here.
    const std::regex entry_pattern("[A-Z]{2} [A-Za-z ]+ [0-9]{4}-[0-9]{2}-[0-9]{2}");
    const auto codes = static_cast<std::size_t>(
        std::distance(std::sregex_iterator(listing->begin(), listing->end(), entry_pattern),
                      std::sregex_iterator()));
    EXPECT_EQ(codes, listed);

    for (const datelib::Region& r : datelib::regions()) {
        const Calendar c = r.calendar();
        const CivilDate first_gregorian = Calendar::gregorian().civil(r.firstGregorianJdn);
        const CivilDate months[] = {r.lastJulian, first_gregorian};
        for (const CivilDate& m : months) {
            const std::string command = "LC_ALL=C ncal -h -s " + std::string(r.code) + " " +
                                        std::to_string(m.month) + " " + std::to_string(m.year);
            const std::optional<std::string> expected = datelib::testing::commandOutput(command);
            ASSERT_TRUE(expected) << command;
            EXPECT_EQ(layout(c, m.year, m.month), *expected) << command;
        }
    }
}

// Region codes are the tool's, in capitals; anything else has no calendar.
TEST(Regions, UnknownCodes) {
    for (const char* code : {"", "gb", "G", "GBR", "XX", "ZZ", "IT "})
        EXPECT_EQ(Calendar::region(code), std::nullopt) << '"' << code << '"';
}

}  // namespace
