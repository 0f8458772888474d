// fmt::formatter<Date>: every style of the table, const and non-const dates, fmt's own ostream
// support beside it, refused styles, and no class-wide state read or written.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <fmt/ostream.h>  // the path that once took the char* conversion
#include <gtest/gtest.h>

#include <datelib/date.h>
#include <datelib/fmt.h>

#include "format_style_cases.h"
#include "today_fixture.h"

namespace {

using datelib::Date;

TEST(Fmt, StylesOfTheTable) {
    for (const datelib::testing::StyleCase& c : datelib::testing::kStyleCases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(fmt::format(fmt::runtime(c.style), c.date), c.text);
        Date copy;  // non-const; assigned, as a copy made would count its fields again
        copy = c.date;
        EXPECT_EQ(fmt::format(fmt::runtime(c.style), copy), c.text);
    }
}

TEST(Fmt, CheckedAtCompileTimeAndBesideOtherArguments) {
    Date d(7, 13, 1991);
    const Date c(12, 25, 2024);
    EXPECT_EQ(fmt::format("{} to {:f}: {} days", d, c, c - d),
              "1991-07-13 to Wed, Dec 25, 2024: 12219 days");
    std::string out;
    fmt::format_to(std::back_inserter(out), "{:>11M}|", d);
    EXPECT_EQ(out, "  7/13/1991|");
    EXPECT_EQ(fmt::format("{:%A, %-d %B %Y} ({:%j})", d, c), "Saturday, 13 July 1991 (360)");
}

// The text is written in place where the output has room for it and through fmt's buffer where
// it has not: every room from none to more than the text, after other text, with fill.
TEST(Fmt, WritesWhateverRoomTheOutputHas) {
    const Date d(7, 13, 1991);
    const std::string full = "Saturday, July 13, 1991";
    for (std::size_t room = 0; room <= full.size() + 2; ++room) {
        SCOPED_TRACE(room);
        char out[64];
        std::memset(out, '#', sizeof out);
        const auto r = fmt::format_to_n(out, room, "{:F}", d);
        EXPECT_EQ(r.size, full.size());
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(r.out - out)), full.substr(0, room));
        EXPECT_EQ(out[room], '#');  // nothing written past the room
        const auto padded = fmt::format_to_n(out, room, "ab{:*>25F}", d);
        EXPECT_EQ(padded.size, 27u);
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(padded.out - out)),
                  std::string("ab**" + full).substr(0, room));
    }
    // An output without a bound, fmt::format_to into a pointer, gets the text's bytes alone,
    // no terminator after them: the caller may have room for the text and nothing more.
    char exact[64];
    std::memset(exact, '#', sizeof exact);
    EXPECT_EQ(fmt::format_to(exact, "{:F}", d), exact + full.size());
    EXPECT_EQ(std::string(exact, full.size() + 1), full + "#");
    fmt::memory_buffer long_text;
    for (int i = 0; i < 100; ++i) fmt::format_to(std::back_inserter(long_text), "{:F}|", d);
    EXPECT_EQ(long_text.size(), 100 * (full.size() + 1));
    EXPECT_EQ(fmt::to_string(long_text).substr(24 * 99), full + "|");
}

TEST(Fmt, RefusesBadStyles) {
    for (const char* style : datelib::testing::kBadStyles) {
        SCOPED_TRACE(style);
        EXPECT_THROW((void)fmt::format(fmt::runtime(style), Date(7, 13, 1991)), fmt::format_error);
    }
}

TEST(Fmt, IgnoresTheDisplayState) {
    const datelib::testing::DisplayStateGuard guard;
    Date::setFormat(datelib::FULL);
    Date::setOption(datelib::ABBREVIATE | datelib::SUPPRESS_CENTURY, 1);
    EXPECT_EQ(fmt::format("{} {:M} {:F}", Date(7, 13, 1991), Date(7, 13, 1991), Date(7, 13, 1991)),
              "1991-07-13 7/13/1991 Saturday, July 13, 1991");
    EXPECT_EQ(Date::DisplayFormat, datelib::FULL);
    EXPECT_EQ(Date::DisplayOptions, datelib::ABBREVIATE | datelib::SUPPRESS_CENTURY);
}

}  // namespace
