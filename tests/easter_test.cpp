// Easter Sunday by both computus against python3-dateutil's easter(): the Gregorian tables for
// every year 1583 to 4099 (EASTER_WESTERN), the Julian ones for every year 326 to 4099
// (EASTER_JULIAN, which gives the Julian calendar's date).
#include <cstdint>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <datelib/calendars.h>

#include "calendar_oracles.h"

namespace {

using datelib::CivilDate;
using datelib::Computus;
using namespace datelib::testing;

// "year month day" lines from dateutil for the years first to last.
std::string dateutilEaster(int method, int first, int last) {
    const std::string command =
        "/usr/bin/python3 -c 'from dateutil.easter import easter\n"
        "for y in range(" +
        std::to_string(first) + ", " + std::to_string(last + 1) +
        "):\n"
        "    d = easter(y, " +
        std::to_string(method) +
        ")\n"
        "    print(d.year, d.month, d.day)'";
    const std::optional<std::string> out = commandOutput(command);
    return out ? *out : std::string();
}

TEST(Easter, BothComputusAgainstDateutil) {
    struct Table {
        Computus computus;
        int method;  // dateutil's EASTER_WESTERN is 3, EASTER_JULIAN 1
        int first, last;
    };
    for (const Table t :
         {Table{Computus::gregorian, 3, 1583, 4099}, Table{Computus::julian, 1, 326, 4099}}) {
        const std::string text = dateutilEaster(t.method, t.first, t.last);
        ASSERT_FALSE(text.empty()) << "python3-dateutil is needed (/usr/bin/python3)";
        std::istringstream in(text);
        int years = 0, bad = 0;
        for (int year = t.first; year <= t.last; ++year) {
            int y = 0, m = 0, d = 0;
            ASSERT_TRUE(in >> y >> m >> d) << year;
            ASSERT_EQ(y, year);
            const CivilDate c{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)};
            const std::int64_t want =
                t.computus == Computus::gregorian ? *chronoJdn(c) : *hinnantJulianJdn(c);
            const std::int32_t got = datelib::easterJdn(year, t.computus).value_or(0);
            const datelib::Date date = datelib::easter(year, t.computus);
            if (got != want || date.julDate() + 1 != want ||
                datelib::weekday(got) != datelib::Weekday::sunday)
                if (++bad <= 5) ADD_FAILURE() << year << ": JDN " << got << ", dateutil " << want;
            ++years;
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(years, t.last - t.first + 1);
    }
}

// As a Date, Easter shows in Date's own calendar: Julian up to 1582, Gregorian after.
TEST(Easter, DatesInDatesCalendar) {
    struct Case {
        int year;
        Computus computus;
        int month, day;  // as Date shows them
    };
    const Case cases[] = {
        {2024, Computus::julian, 5, 5},     {2024, Computus::gregorian, 3, 31},
        {1000, Computus::julian, 3, 31},    {2000, Computus::gregorian, 4, 23},
        {1583, Computus::gregorian, 4, 10}, {1818, Computus::gregorian, 3, 22},
        {2038, Computus::gregorian, 4, 25},
    };
    for (const Case& k : cases) {
        const datelib::Date d = datelib::easter(k.year, k.computus);
        EXPECT_EQ(d.NYear4(), k.year);
        EXPECT_EQ(d.NMonth(), k.month) << k.year;
        EXPECT_EQ(d.Day(), k.day) << k.year;
    }
    // Beyond Date's range there is no Date, but still a day number as far as 32 bits reach.
    EXPECT_EQ(datelib::easter(-4713, Computus::julian).NMonth(), 0);
    for (const std::int32_t y : {-5000000, -1, 0, 5000000})
        for (const Computus c : {Computus::gregorian, Computus::julian})
            EXPECT_EQ(datelib::weekday(*datelib::easterJdn(y, c)), datelib::Weekday::sunday) << y;
    for (const std::int32_t y : {INT32_MIN, INT32_MAX})
        for (const Computus c : {Computus::gregorian, Computus::julian})
            EXPECT_FALSE(datelib::easterJdn(y, c)) << y;
}

}  // namespace
