// EDTF values: every example of the Library of Congress's EDTF of 2019 at its level, with its
// days; texts no level allows; the canonical text; bounds in other calendars.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/edtf.h>

namespace {

using namespace datelib;
using edtf::Bound;
using edtf::Error;

std::string text(const Bound& b) {
    switch (b.kind) {
        case Bound::Kind::open:
            return "..";
        case Bound::Kind::unknown:
            return "?";
        case Bound::Kind::day:
            break;
    }
    return edtf::isoDate(b.jdn);
}

struct Example {
    std::string_view text;
    int level;
    std::string_view earliest;
    std::string_view latest;
};

// The examples of the standard, in its order, with the days each allows ("..": open, "?":
// unknown).
constexpr Example kExamples[] = {
    // Level 0: dates, dates and times, intervals.
    {"1985-04-12", 0, "1985-04-12", "1985-04-12"},
    {"1985-04", 0, "1985-04-01", "1985-04-30"},
    {"1985", 0, "1985-01-01", "1985-12-31"},
    {"1985-04-12T23:20:30", 0, "1985-04-12", "1985-04-12"},
    {"1985-04-12T23:20:30Z", 0, "1985-04-12", "1985-04-12"},
    {"1985-04-12T23:20:30-04", 0, "1985-04-12", "1985-04-12"},
    {"1985-04-12T23:20:30+04:30", 0, "1985-04-12", "1985-04-12"},
    {"1964/2008", 0, "1964-01-01", "2008-12-31"},
    {"2004-06/2006-08", 0, "2004-06-01", "2006-08-31"},
    {"2004-02-01/2005-02-08", 0, "2004-02-01", "2005-02-08"},
    {"2004-02-01/2005-02", 0, "2004-02-01", "2005-02-28"},
    {"2004-02-01/2005", 0, "2004-02-01", "2005-12-31"},
    {"2005/2006-02", 0, "2005-01-01", "2006-02-28"},
    // Level 1: letter-prefixed years, seasons, qualified dates, unspecified digits from the
    // right, intervals with open and unknown ends, negative years.
    {"Y-200000", 1, "-200000-01-01", "-200000-12-31"},
    {"2001-21", 1, "2001-03-01", "2001-05-31"},
    {"1984?", 1, "1984-01-01", "1984-12-31"},
    {"2004-06~", 1, "2004-06-01", "2004-06-30"},
    {"2004-06-11%", 1, "2004-06-11", "2004-06-11"},
    {"201X", 1, "2010-01-01", "2019-12-31"},
    {"20XX", 1, "2000-01-01", "2099-12-31"},
    {"2004-XX", 1, "2004-01-01", "2004-12-31"},
    {"1985-04-XX", 1, "1985-04-01", "1985-04-30"},
    {"1985-XX-XX", 1, "1985-01-01", "1985-12-31"},
    {"1985-04-12/..", 1, "1985-04-12", ".."},
    {"1985-04/..", 1, "1985-04-01", ".."},
    {"1985/..", 1, "1985-01-01", ".."},
    {"../1985-04-12", 1, "..", "1985-04-12"},
    {"../1985-04", 1, "..", "1985-04-30"},
    {"../1985", 1, "..", "1985-12-31"},
    {"1985-04-12/", 1, "1985-04-12", "?"},
    {"1985-04/", 1, "1985-04-01", "?"},
    {"1985/", 1, "1985-01-01", "?"},
    {"/1985-04-12", 1, "?", "1985-04-12"},
    {"/1985-04", 1, "?", "1985-04-30"},
    {"/1985", 1, "?", "1985-12-31"},
    {"-1985", 1, "-1985-01-01", "-1985-12-31"},
    // Level 2: exponents and significant digits, groupings, sets, qualified components, X in
    // any digit, intervals of level 2 dates.
    {"1950S2", 2, "1900-01-01", "1999-12-31"},
    {"Y171010000S3", 2, "+171000000-01-01", "+171999999-12-31"},
    {"Y3388E2S3", 2, "+338000-01-01", "+338999-12-31"},
    {"Y-17E7", 2, "-170000000-01-01", "-170000000-12-31"},
    {"2001-34", 2, "2001-04-01", "2001-06-30"},
    {"[1667,1668,1670..1672]", 2, "1667-01-01", "1672-12-31"},
    {"[..1760-12-03]", 2, "..", "1760-12-03"},
    {"[1760-12..]", 2, "1760-12-01", ".."},
    {"[1760-01,1760-02,1760-12..]", 2, "1760-01-01", ".."},
    {"[1667,1760-12]", 2, "1667-01-01", "1760-12-31"},
    {"[..1984]", 2, "..", "1984-12-31"},
    {"{1667,1668,1670..1672}", 2, "1667-01-01", "1672-12-31"},
    {"{1960,1961-12}", 2, "1960-01-01", "1961-12-31"},
    {"{..1984}", 2, "..", "1984-12-31"},
    {"2004-06~-11", 2, "2004-06-11", "2004-06-11"},
    {"2004?-06-11", 2, "2004-06-11", "2004-06-11"},
    {"?2004-06-~11", 2, "2004-06-11", "2004-06-11"},
    {"2004-%06-11", 2, "2004-06-11", "2004-06-11"},
    {"156X-12-25", 2, "1560-12-25", "1569-12-25"},
    {"15XX-12-25", 2, "1500-12-25", "1599-12-25"},
    {"XXXX-12-XX", 2, "0000-12-01", "9999-12-31"},
    {"1XXX-XX", 2, "1000-01-01", "1999-12-31"},
    {"1XXX-12", 2, "1000-12-01", "1999-12-31"},
    {"1984-1X", 2, "1984-10-01", "1984-12-31"},
    {"2004-06-~01/2004-06-~20", 2, "2004-06-01", "2004-06-20"},
    {"2004-06-XX/2004-07-03", 2, "2004-06-01", "2004-07-03"},
};

// And what the standard implies beyond its examples: every grouping, the winters across the
// new year, the X patterns that skip days, intervals with both ends open or unknown.
constexpr Example kFurther[] = {
    {"Y170000002", 1, "+170000002-01-01", "+170000002-12-31"},
    {"0000", 0, "0000-01-01", "0000-12-31"},
    {"-0004-02-29", 1, "-0004-02-29", "-0004-02-29"},  // 5 B.C.E. is a leap year
    {"2001-24", 1, "2001-12-01", "2002-02-28"},
    {"2003-28", 2, "2003-12-01", "2004-02-29"},
    {"2001-29", 2, "2001-09-01", "2001-11-30"},
    {"2001-30", 2, "2001-12-01", "2002-02-28"},
    {"2001-32", 2, "2001-06-01", "2001-08-31"},
    {"2001-36", 2, "2001-10-01", "2001-12-31"},
    {"2001-38", 2, "2001-05-01", "2001-08-31"},
    {"2001-41", 2, "2001-07-01", "2001-12-31"},
    {"XXXX-02-29", 2, "0000-02-29", "9996-02-29"},
    {"1985-X1-31", 2, "1985-01-31", "1985-01-31"},  // November has no 31st
    {"1985-0X", 2, "1985-01-01", "1985-09-30"},
    {"-19XX", 1, "-1999-01-01", "-1900-12-31"},
    {"-0XXX", 1, "-0999-01-01", "-0001-12-31"},  // -0000 is no year
    {"XXXX-XX", 1, "0000-01-01", "9999-12-31"},
    {"201X-XX", 2, "2010-01-01", "2019-12-31"},
    // An X on the left or in the middle spans its digit's place (the npm edtf package's days).
    {"X999", 2, "0999-01-01", "9999-12-31"},
    {"1X99", 2, "1099-01-01", "1999-12-31"},
    {"1950S5", 2, "1950-01-01", "1950-12-31"},
    {"-1950S2", 2, "-1999-01-01", "-1900-12-31"},
    {"Y12345/Y12346", 1, "+12345-01-01", "+12346-12-31"},
    {"1985-04-12/1985-04-12", 0, "1985-04-12", "1985-04-12"},
    {"2004-06-15/2004-06", 0, "2004-06-15", "2004-06-30"},
    {"../..", 1, "..", ".."},
    {"/", 1, "?", "?"},
    {"../", 1, "..", "?"},
    {"1984?/2004~", 1, "1984-01-01", "2004-12-31"},
    {"2004?-06-11~", 2, "2004-06-11", "2004-06-11"},  // a second qualifier is level 2's
    {"[1984?,2004-XX]", 2, "1984-01-01", "2004-12-31"},
    {"[..1760-12-03,1762]", 2, "..", "1762-12-31"},
    {"{1985}", 2, "1985-01-01", "1985-12-31"},
};

void expectExample(const Example& e) {
    SCOPED_TRACE(e.text);
    const edtf::ParseResult r = edtf::parse(e.text);
    ASSERT_TRUE(r) << edtf::errorText(r.error) << " at " << r.offset;
    EXPECT_EQ(r.value.level, e.level);
    const edtf::Bounds b = edtf::bounds(r.value);
    EXPECT_TRUE(b.inCalendar);
    EXPECT_EQ(text(b.strict.earliest), e.earliest);
    EXPECT_EQ(text(b.strict.latest), e.latest);
    // Every text here is canonical, so it comes back as it was written.
    EXPECT_EQ(edtf::toString(r.value), e.text);
    EXPECT_EQ(edtf::parse(edtf::toString(r.value)).value, r.value);
}

TEST(Edtf, StandardExamplesAtTheirLevelsWithTheirDays) {
    for (const Example& e : kExamples) expectExample(e);
}

TEST(Edtf, FurtherValuesTheStandardImplies) {
    for (const Example& e : kFurther) expectExample(e);
}

struct Refused {
    std::string_view text;
    Error error;
    std::size_t offset;
};

// Texts no level allows, each with its reason and the byte it lies at.
constexpr Refused kRefused[] = {
    {"", Error::empty, 0},
    {"2004-02-30", Error::day, 8},
    {"1900-02-29", Error::day, 8},  // Gregorian: 1900 is a common year
    {"1985-04-31", Error::day, 8},
    {"1985-04-00", Error::day, 8},
    {"2004-02-3X", Error::day, 8},  // no day of February begins with 3
    {"19X1-02-29", Error::day, 8},  // no year ending in 1 is a leap year
    {"1985-13", Error::month, 5},
    {"1985-00", Error::month, 5},
    {"2001-42", Error::month, 5},
    {"2001-20", Error::month, 5},
    {"1985-2X", Error::month, 5},
    {"-0000", Error::year, 0},
    {"12345", Error::year, 0},  // five digits take the letter
    {"Y1234", Error::year, 0},  // and four do not
    {"Y01234", Error::year, 1},
    {"Y1E0", Error::year, 3},
    {"Y1E10", Error::year, 3},  // an exponent of one digit
    {"Y12345X", Error::unspecified, 6},
    {"1950S0", Error::year, 5},
    {"Y99999999999", Error::year, 0},           // beyond 32 bits
    {"2001-21?", Error::qualifier, 7},          // a season takes no qualifier
    {"2001-21/2002-22", Error::unexpected, 5},  // nor stands in an interval
    {"[2001-21]", Error::unexpected, 6},
    {"201X?", Error::qualifier, 4},  // nor does an unspecified digit
    {"?20XX", Error::qualifier, 0},
    {"Y12345~", Error::qualifier, 6},
    {"1950S2?", Error::qualifier, 6},
    {"2004??", Error::unexpected, 5},
    {"1985-04-12T23:20:30?", Error::qualifier, 19},
    {"1985-04-12T24:00:00", Error::time, 11},
    {"1985-04-12T23:60:00", Error::time, 14},
    {"1985-04-12T23:20:30-00:00", Error::time, 19},
    {"1985-04-12T23:20:30-12:30", Error::time, 19},
    {"1985-04-12T23:20:30+14:30", Error::time, 19},
    {"1985-04-12T23:20", Error::truncated, 16},
    {"1985-04T23:20:30", Error::unexpected, 7},
    {"1985-04-12T23:20:30/1986", Error::unexpected, 19},
    {"2001-XX-12T23:20:30", Error::unspecified, 0},
    {"Y1X345", Error::year, 0},
    {"201X-21", Error::unspecified, 0},
    {"2008/1964", Error::reversed, 5},
    {"2004-06-15/2004-06-14", Error::reversed, 11},
    {"[1672..1670]", Error::reversed, 7},
    {"[1760..1761-02]", Error::precision, 7},
    {"1985-4", Error::truncated, 6},
    {"1985-", Error::truncated, 5},
    {"1985 ", Error::unexpected, 4},
    {" 1985", Error::unexpected, 0},
    {"1985-04-12x", Error::unexpected, 10},
    {"..1985", Error::unexpected, 0},
    {"1985/../", Error::unexpected, 5},
    {"[]", Error::unexpected, 1},
    {"[1667, 1668]", Error::unexpected, 6},
    {"[1667,1668", Error::truncated, 10},
    {"{1667]", Error::unexpected, 5},
    {"[1667,..1668]", Error::unexpected, 6},
    {"[1667..,1668]", Error::unexpected, 7},
    {"[1760-12..,1762]", Error::unexpected, 10},  // an open end is the set's last
    {"[1667]x", Error::unexpected, 6},
    {"19", Error::truncated, 2},
    {"-?2004", Error::unexpected, 1},
};

TEST(Edtf, RefusedWithReasonAndOffset) {
    for (const Refused& e : kRefused) {
        SCOPED_TRACE(e.text);
        const edtf::ParseResult r = edtf::parse(e.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, e.error) << edtf::errorText(r.error);
        EXPECT_EQ(r.offset, e.offset);
    }
}

TEST(Edtf, QualifiersKeepTheirPlace) {
    const edtf::Date d = edtf::parse("?2004-06-~11").value.date();
    EXPECT_EQ(d.before[0], edtf::Qualifier::uncertain);
    EXPECT_EQ(d.before[2], edtf::Qualifier::approximate);
    EXPECT_EQ(d.after, (std::array<edtf::Qualifier, 3>{}));
    const edtf::Date g = edtf::parse("2004-06%-11").value.date();
    EXPECT_EQ(g.after[1], edtf::Qualifier::both);
    EXPECT_EQ(g.year, 2004);
    EXPECT_EQ(g.month, 6);
    EXPECT_EQ(g.day, 11);
    const edtf::Date x = edtf::parse("-19X5-1X").value.date();
    EXPECT_EQ(x.year, -1905);
    EXPECT_EQ(x.unspecified, 0b0010'0100);
}

struct Fuzzy {
    std::string_view text;
    std::string_view earliest;
    std::string_view latest;
};

TEST(Edtf, FuzzyBoundsWidenByTheQualifiedUnit) {
    constexpr Fuzzy kCases[] = {
        {"1984", "1984-01-01", "1984-12-31"},
        {"1984?", "1983-01-01", "1985-12-31"},
        {"2004-06~", "2004-05-01", "2004-07-31"},
        {"2004-06-11?", "2004-06-10", "2004-06-12"},
        {"2004-06-11%", "2004-06-09", "2004-06-13"},
        {"?2004-06-~11", "2003-06-12", "2005-06-11"},   // the year's 365 days count
        {"2004-%06-11", "2004-04-10", "2004-08-12"},    // a month twice
        {"1984~/2004-06", "1983-01-01", "2004-06-30"},  // each end by its own date
        {"[1667?,1670..1672]", "1666-01-01", "1672-12-31"},
        {"1985/", "1985-01-01", "?"},
    };
    for (const Fuzzy& c : kCases) {
        SCOPED_TRACE(c.text);
        const edtf::Bounds b = edtf::bounds(edtf::parse(c.text).value);
        EXPECT_EQ(text(b.fuzzy.earliest), c.earliest);
        EXPECT_EQ(text(b.fuzzy.latest), c.latest);
    }
}

TEST(Edtf, FarYearsHaveWholeYears) {
    // Beyond the 32-bit day numbers of Calendar the years go on by the same rule.
    for (const std::string_view t : {"Y170000002", "Y-17E7", "Y2147483647", "Y-2147483647"}) {
        SCOPED_TRACE(t);
        const edtf::ParseResult r = edtf::parse(t);
        ASSERT_TRUE(r);
        const edtf::Bounds b = edtf::bounds(r.value);
        const std::int64_t days = b.strict.latest.jdn - b.strict.earliest.jdn + 1;
        const std::int64_t y = r.value.date().year;
        const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        EXPECT_EQ(days, leap ? 366 : 365);
        const std::string first = edtf::isoDate(b.strict.earliest.jdn);
        EXPECT_EQ(first.substr(first.size() - 6), "-01-01");
    }
}

TEST(Edtf, BoundsInTheCalendarOfTheSource) {
    // An Old Style date names the day the Gregorian calendar numbers 11 days on.
    const edtf::Value v = edtf::parse("1731-02-11").value;
    const edtf::Bounds julian = edtf::bounds(v, Calendar::julian());
    EXPECT_EQ(edtf::isoDate(julian.strict.earliest.jdn), "1731-02-22");
    // 1700 is leap in Julian reckoning: February 1700 has 29 days there.
    const edtf::Bounds feb = edtf::bounds(edtf::parse("1700-02").value, Calendar::julian());
    EXPECT_EQ(feb.strict.latest.jdn - feb.strict.earliest.jdn, 28);
    // Britain's reform: September 1752 has 19 days, and the 5th is none of them.
    const Calendar gb = *Calendar::region("GB");
    const edtf::Bounds sep = edtf::bounds(edtf::parse("1752-09").value, gb);
    EXPECT_EQ(edtf::isoDate(sep.strict.earliest.jdn), "1752-09-12");
    EXPECT_EQ(edtf::isoDate(sep.strict.latest.jdn), "1752-09-30");
    const edtf::Bounds missing = edtf::bounds(edtf::parse("1752-09-05").value, gb);
    EXPECT_FALSE(missing.inCalendar);
    EXPECT_EQ(missing.strict.earliest.kind, Bound::Kind::unknown);
    // Years that begin on Lady Day: 1731 runs from March 25, 1731 to March 24, 1732 (Julian).
    const Calendar ladyDay = gb.withYearStart({3, 25}, 1751);
    const edtf::Bounds y = edtf::bounds(edtf::parse("1731").value, ladyDay);
    EXPECT_EQ(edtf::isoDate(y.strict.earliest.jdn), "1731-04-05");
    EXPECT_EQ(edtf::isoDate(y.strict.latest.jdn), "1732-04-04");
    const edtf::Bounds feb31 = edtf::bounds(edtf::parse("1731-02").value, ladyDay);
    EXPECT_EQ(edtf::isoDate(feb31.strict.earliest.jdn), "1732-02-12");
}

TEST(Edtf, SetsHoldUpToTheirCapacity) {
    std::string full = "[1901";
    for (std::size_t i = 1; i < edtf::Value::kMaxMembers; ++i)
        full += "," + std::to_string(1901 + i);
    const edtf::ParseResult r = edtf::parse(full + "]");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value.members().size(), edtf::Value::kMaxMembers);
    EXPECT_EQ(edtf::toString(r.value), full + "]");
    const edtf::ParseResult over = edtf::parse(full + ",1999]");
    EXPECT_EQ(over.error, Error::tooMany);
    EXPECT_EQ(over.offset, full.size() + 1);
}

TEST(Edtf, IsoDatesOfFarDays) {
    EXPECT_EQ(edtf::isoDate(2451545), "2000-01-01");
    EXPECT_EQ(edtf::isoDate(1705426), "-0043-03-13");  // the Julian Ides of March, 44 B.C.E.
    EXPECT_EQ(edtf::isoDate(0), "-4713-11-24");
    EXPECT_EQ(edtf::isoDate(5373484), "9999-12-31");
    EXPECT_EQ(edtf::isoDate(5373485), "+10000-01-01");
}

}  // namespace
