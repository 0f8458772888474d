// Reading dates of the calendar systems: the forms their text() writes, patterns on their own
// labels (month names, era words, years and days of the year), the names other sources write
// their months by, and the dates a system lacks refused with their reasons. Every day written
// by a pattern or by text() reads back as itself over a stride of the 32-bit range and every
// day of a window of years around the systems' reforms and eras.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/systems.h>

#include "every_system.h"

namespace {

using datelib::CivilDate;
using datelib::CivilParse;
using datelib::ParseError;
using datelib::System;
using datelib::SystemId;
using datelib::testing::everySystem;

constexpr System kGregorian = System::of(SystemId::gregorian);

constexpr std::int32_t gregorian(std::int32_t y, unsigned m, unsigned d) {
    return *kGregorian.jdn(
        CivilDate{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d)});
}

// The days the tool's and the writer's examples name, each read from its system's words.
TEST(SystemsParse, ReadsTheFormsTheSystemsWrite) {
    struct Case {
        const char* system;
        const char* text;
        std::int32_t jdn;
    };
    const std::int32_t passover = gregorian(2024, 4, 23);  // 15 Nisan 5784 (hebcal)
    const Case cases[] = {
        {"hebrew", "15 Nisan 5784", passover},
        {"hebrew", "  15 Nisan 5784 A.M.\n", passover},
        {"hebrew", "Tuesday 15 Nisan 5784 A.M.", passover},
        {"hebrew", "Tuesday, 15 nisan 5784", passover},
        {"hebrew", "Nisan 15, 5784", passover},
        {"hebrew", "NISAN 15 5784 a.m.", passover},
        {"hebrew", "5784-01-15", passover},
        {"hebrew", "15 Nis 5784", passover},
        // Adar I is month 12 of a leap year; "Adar" names it too; Adar II is month 13.
        {"hebrew", "1 Adar I 5784", gregorian(2024, 2, 10)},
        {"hebrew", "1 Adar 5784", gregorian(2024, 2, 10)},
        {"hebrew", "1 Adar II 5784", gregorian(2024, 3, 11)},
        {"hebrew", "1 Adar 5785", gregorian(2025, 3, 1)},
        // The years before the first, as %L writes them and as text() writes them.
        {"hebrew", "29 Elul 1 before A.M.", 347997},
        {"hebrew", "29 Elul 0 A.M.", 347997},
        {"hebrew", "1 Tishri -5 A.M.", 345784},
        {"islamic-civil", "14 Shawwal 1445 A.H.", passover},
        {"islamic-civil", "1 Rabi II 1445", gregorian(2023, 10, 16)},
        {"islamic-umalqura", "1 Ramadan 1445 A.H.", gregorian(2024, 3, 11)},
        {"persian", "1 Farvardin 1403 A.P.", gregorian(2024, 3, 20)},
        {"coptic", "15 Parmoute 1740 A.M.", passover},
        {"ethiopic", "15 Miazia 2016 E.E.", passover},
        {"ethiopic-amete-alem", "15 Miazia 7516 A.A.", passover},
        {"indian", "3 Vaisakha 1946 Saka", passover},
        {"armenian", "7 Mareri 1473 A.Arm.", passover},
        {"byzantine", "10 April 7532 A.M.", passover},
        {"buddhist", "23 April 2567 B.E.", passover},
        {"roc", "23 April 113 Minguo", passover},
        {"roc", "1 January 12 before Minguo", gregorian(1900, 1, 1)},
        // The French year in Roman numerals after "an", or in digits; names without accents.
        {"french-republican", "18 Brumaire an VIII", gregorian(1799, 11, 9)},
        {"french-republican", "18 brumaire an viii", gregorian(1799, 11, 9)},
        {"french-republican", "Brumaire 18, 8", gregorian(1799, 11, 9)},
        {"french-republican", "8-02-18", gregorian(1799, 11, 9)},
        {"french-republican", "10 Nivose an XIV", gregorian(1805, 12, 31)},
        {"french-republican", "5 Floréal an CCXXXII", passover},
        {"french-republican", "1 Germinal an 232", gregorian(2024, 3, 20)},
        // The Roman years at the end of what numerals write: the longest numeral, and 3999
        // (convertdate's days by Romme's rule).
        {"french-republican", "1 Vendémiaire an MMMDCCCLXXXVIII", 3795537},
        {"french-republican", "1 Vendémiaire an MMMCMXCIX", 3836079},
        {"french-republican", "1 Vendémiaire an 4000", 3836444},
        // The Japanese era before its year, by its name or in ASCII; before Meiji 6 the
        // Gregorian year.
        {"japanese", "23 April Reiwa 6", passover},
        {"japanese", "1 May Reiwa 1", gregorian(2019, 5, 1)},
        {"japanese", "30 April Heisei 31", gregorian(2019, 4, 30)},
        {"japanese", "25 December Shōwa 1", gregorian(1926, 12, 25)},
        {"japanese", "25 December Showa 1", gregorian(1926, 12, 25)},
        {"japanese", "1 January Meiji 6", gregorian(1873, 1, 1)},
        {"japanese", "31 December 1872", gregorian(1872, 12, 31)},
        // julian and gregorian read as the calendars do.
        {"julian", "15 March 44 B.C.E.", 1705426},
        {"gregorian", "7/13/1991", 2448451},
    };
    for (const Case& c : cases) {
        const System s = *System::named(c.system);
        const CivilParse r = s.parse(c.text);
        ASSERT_TRUE(r) << c.system << " \"" << c.text << "\": " << static_cast<int>(r.error)
                       << " at " << r.offset;
        EXPECT_EQ(r.jdn, c.jdn) << c.system << " \"" << c.text << "\"";
        EXPECT_EQ(r.date, s.civil(r.jdn)) << c.text;
        EXPECT_EQ(r.offset, std::string(c.text).size()) << c.text;
    }
}

// A date the system lacks, or text that is none, is refused with its reason and the byte where
// the refused part begins.
TEST(SystemsParse, RefusesWithTheReason) {
    struct Case {
        const char* system;
        const char* text;
        ParseError error;
        std::size_t offset;
    };
    const Case cases[] = {
        {"hebrew", "1 Adar II 5785", ParseError::month_out_of_range, 2},  // a common year
        {"hebrew", "1 Adar I 5785", ParseError::month_out_of_range, 2},
        {"hebrew", "30 Adar 5785", ParseError::day_not_in_month, 0},
        {"hebrew", "30 Kislev 5784", ParseError::day_not_in_month, 0},  // a short Kislev
        {"hebrew", "5785-13-01", ParseError::month_out_of_range, 5},
        {"hebrew", "5784-14-01", ParseError::month_out_of_range, 5},
        {"hebrew", "15 Nisan 5784 AD", ParseError::trailing_text, 14},  // not of this era
        {"hebrew", "15 January 5784", ParseError::bad_month_name, 3},
        {"hebrew", "Monday 15 Nisan 5784", ParseError::weekday_mismatch, 0},
        {"hebrew", "", ParseError::empty, 0},
        // Offsets count the white space before the date.
        {"hebrew", "  30 Adar 5785", ParseError::day_not_in_month, 2},
        {"hebrew", "\t 15 Nisan 5784 AD", ParseError::trailing_text, 16},
        {"islamic-civil", "30 Safar 1445", ParseError::day_not_in_month, 0},
        {"islamic-civil", "30 Dhu al-Hijja 1446", ParseError::day_not_in_month, 0},  // common
        {"persian", "31 Mehr 1403", ParseError::day_not_in_month, 0},
        {"persian", "30 Esfand 1404", ParseError::day_not_in_month, 0},  // common by the rule
        {"coptic", "6 Epagomene 1740", ParseError::day_not_in_month, 0},
        {"french-republican", "6 Sansculottides an II", ParseError::day_not_in_month, 0},
        {"french-republican", "1 Brumaire an XIIII", ParseError::bad_number, 14},
        {"french-republican", "1 Brumaire an IIV", ParseError::bad_number, 14},
        {"french-republican", "1 Vendémiaire an MMMM", ParseError::bad_number, 18},  // 4000
        {"armenian", "6 Aweleacʿ 1473", ParseError::day_not_in_month, 0},
        {"indian", "31 Chaitra 1945", ParseError::day_not_in_month, 0},     // 1945 Saka is common
        {"japanese", "1 January Reiwa 1", ParseError::fields_disagree, 0},  // Heisei 31
        {"japanese", "1 January Meiji 5", ParseError::fields_disagree, 0},  // before Meiji 6
        {"japanese", "1 May Reiwa 0", ParseError::fields_disagree, 0},
        {"buddhist", "1 January 2567 C.E.", ParseError::trailing_text, 15},
        {"hebrew", "15 Nisan 99999999999", ParseError::year_out_of_range, 9},
        {"hebrew", "1 Tishri 5900000", ParseError::year_out_of_range, 9},  // past 32-bit days
    };
    for (const Case& c : cases) {
        const CivilParse r = System::named(c.system)->parse(c.text);
        EXPECT_EQ(r.error, c.error) << c.system << " \"" << c.text << "\"";
        EXPECT_EQ(r.offset, c.offset) << c.system << " \"" << c.text << "\"";
        EXPECT_FALSE(r) << c.text;
    }
}

// Patterns on the system's labels: a day of its year from its own new year, weeks of its year,
// the era words for %N and %o, ISO weeks and the day number whatever the system.
TEST(SystemsParse, ReadsPatternsOnTheSystemsLabels) {
    struct Case {
        const char* system;
        const char* text;
        const char* pattern;
        std::int32_t jdn;
    };
    const std::int32_t passover = gregorian(2024, 4, 23);
    const Case cases[] = {
        {"persian", "1403/01/01", "%Y/%m/%d", gregorian(2024, 3, 20)},
        {"hebrew", "5784 221", "%Y %j", passover},  // from 1 Tishri
        {"hebrew", "5784-01-15 221", "%F %j", passover},
        {"byzantine", "7533 123", "%Y %j", gregorian(2025, 1, 14)},  // January 1, 2025 Julian
        {"hebrew", "Tue 15 NISAN 5784 A.M.", "%a %-d %^B %Y %N", passover},
        {"hebrew", "15 Nisan 1 before A.M.", "%-d %B %o %N",
         *System::of(SystemId::hebrew).jdn({0, 1, 15})},
        {"islamic-civil", "14 Shaw 1445", "%-d %b %Y", passover},
        {"islamic-civil", "14.10.1445 A.H.", "%d.%m.%Y %N", passover},
        {"coptic", "1740 W 2024-W17-2", "%Y W %G-W%V-%u", passover},
        {"ethiopic", "JDN 2460424", "JDN %J", passover},
        {"japanese", "Reiwa 6, April 23", "%N %-Y, %B %-d", passover},
        {"japanese", "Reiwa 6 114", "%N %Y %j", passover},
        {"indian", "1946 05 2", "%Y %U %w", passover},
    };
    for (const Case& c : cases) {
        const System s = *System::named(c.system);
        const CivilParse r = s.parse(c.text, c.pattern);
        ASSERT_TRUE(r) << c.system << " \"" << c.text << "\" by " << c.pattern << ": "
                       << static_cast<int>(r.error) << " at " << r.offset;
        EXPECT_EQ(r.jdn, c.jdn) << c.system << " \"" << c.text << "\"";
        EXPECT_EQ(s.format(r.jdn, c.pattern), c.text) << c.system << " " << c.pattern;
    }
    const System hebrew = System::of(SystemId::hebrew);
    EXPECT_EQ(hebrew.parse("5784 384", "%Y %j").error, ParseError::day_not_in_month);
    EXPECT_EQ(hebrew.parse("5784", "%Y").error, ParseError::no_single_day);
    // %y alone names no century of a Hebrew year.
    EXPECT_EQ(hebrew.parse("84-01-15", "%y-%m-%d").error, ParseError::no_single_day);
    EXPECT_EQ(hebrew.parse("5784 1 15 2460000", "%Y %m %d %J").error, ParseError::fields_disagree);
}

// Fields by a pattern that no day of the system has, each refused with its reason at the byte
// of the field: a month past the most any system has is refused even where no year says how
// many months there are (a day number names the day).
TEST(SystemsParse, RefusesPatternFieldsWithTheReason) {
    struct Case {
        const char* system;
        const char* text;
        const char* pattern;
        ParseError error;
        std::size_t offset;
    };
    const Case cases[] = {
        {"hebrew", "2460424 14", "%J %m", ParseError::month_out_of_range, 8},
        {"coptic", "2460424 14", "%J %m", ParseError::month_out_of_range, 8},
        {"persian", "2460424 0", "%J %m", ParseError::month_out_of_range, 8},
        // Month 13 of a system with 13 months is a month; this day is in another.
        {"coptic", "2460424 13", "%J %m", ParseError::fields_disagree, 0},
    };
    for (const Case& c : cases) {
        const CivilParse r = System::named(c.system)->parse(c.text, c.pattern);
        EXPECT_EQ(r.error, c.error) << c.system << " \"" << c.text << "\" by " << c.pattern;
        EXPECT_EQ(r.offset, c.offset) << c.system << " \"" << c.text << "\" by " << c.pattern;
        EXPECT_FALSE(r) << c.text;
    }
}

// The abbreviations %b writes are the months' alone, so they read back; where three letters
// begin two names the abbreviation is longer.
TEST(SystemsParse, AbbreviationsNameOneMonth) {
    struct Case {
        const char* system;
        CivilDate date;
        const char* abbreviation;
    };
    const Case cases[] = {
        {"french-republican", {232, 1, 1}, "Vend"},
        {"french-republican", {232, 6, 1}, "Vent"},
        {"islamic-civil", {1445, 8, 1}, "Sha'"},
        {"islamic-civil", {1445, 10, 1}, "Shaw"},
        {"islamic-civil", {1445, 3, 1}, "Rabi I"},
        {"islamic-civil", {1445, 12, 1}, "Dhu al-H"},
        {"hebrew", {5784, 12, 1}, "Adar I"},
        {"hebrew", {5785, 12, 1}, "Adar"},
        {"hebrew", {5784, 5, 1}, "Av"},
        {"coptic", {1740, 2, 1}, "Paop"},
        {"coptic", {1740, 10, 1}, "Paon"},
        {"armenian", {1473, 10, 1}, "Mare"},
        {"gregorian", {2024, 6, 1}, "Jun"},
    };
    for (const Case& c : cases) {
        const System s = *System::named(c.system);
        const std::int32_t j = *s.jdn(c.date);
        EXPECT_EQ(s.format(j, "%b"), c.abbreviation) << c.system;
    }
}

// Every system: parse(format(day, pattern), pattern) is the day, and parse(text(day)) too.
// The Japanese year is an era's only with its era (%N) beside it, so patterns without one are
// left out there; a day of the year and weeks of the year only where the year lies whole in
// 32 bits.
TEST(SystemsParse, WhatIsWrittenReadsBack) {
    const char* const patterns[] = {"%F",        "%-d %B %L",     "%A %-d %b %Y %N",
                                    "%Y %j",     "%^B %e %o %N",  "%Y %U %a",
                                    "%G-W%V-%u", "%Ey %EC %m %d", "%J"};
    std::vector<std::int32_t> days;
    // A stride of the 32-bit range (a prime, meeting every residue of the systems' cycles), its
    // two ends, and every fifth day from 1788 to 1812 and 1865 to 1930, around the French and
    // Japanese eras (the exhaustive stage reads back every day of 1 to 9999 C.E.).
    for (std::int64_t j = INT32_MIN; j <= INT32_MAX; j += 1000003)
        days.push_back(static_cast<std::int32_t>(j));
    for (std::int32_t k = 0; k < 400; ++k) {
        days.push_back(INT32_MIN + k);
        days.push_back(INT32_MAX - k);
    }
    for (std::int32_t j = gregorian(1788, 1, 1); j <= gregorian(1812, 1, 1); j += 5)
        days.push_back(j);
    for (std::int32_t j = gregorian(1865, 1, 1); j <= gregorian(1930, 1, 1); j += 5)
        days.push_back(j);
    std::size_t checked = 0;
    for (const System& s : everySystem()) {
        int failures = 0;
        for (const std::int32_t j : days) {
            const CivilDate c = s.civil(j);
            const bool wholeYear =
                s.yearStart(c.year) && c.year < INT32_MAX && s.yearStart(c.year + 1);
            for (const char* p : patterns) {
                const std::string pattern = p;
                const bool era = pattern.find("%N") != std::string::npos;
                const bool ofYear = pattern.find("%j") != std::string::npos ||
                                    pattern.find("%U") != std::string::npos;
                if ((s.id() == SystemId::japanese && !era && pattern != "%G-W%V-%u" &&
                     pattern != "%J" && j >= gregorian(1873, 1, 1)) ||
                    (ofYear && !wholeYear))
                    continue;
                const std::string text = s.format(j, p);
                const CivilParse r = s.parse(text, p);
                ++checked;
                if ((!r || r.jdn != j) && ++failures <= 5)
                    ADD_FAILURE() << s.name() << " day " << j << " \"" << text << "\" by " << p
                                  << ": " << static_cast<int>(r.error) << " at " << r.offset
                                  << ", read " << r.jdn;
            }
            const std::string text = s.text(j);
            const CivilParse r = s.parse(text);
            ++checked;
            if ((!r || r.jdn != j) && ++failures <= 5)
                ADD_FAILURE() << s.name() << " day " << j << " \"" << text
                              << "\": " << static_cast<int>(r.error) << " read " << r.jdn;
        }
    }
    RecordProperty("checked", static_cast<int>(checked));
    EXPECT_GT(checked, 1500000u);
}

}  // namespace
