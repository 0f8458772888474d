// std::formatter<Date> where the standard library has <format>: the same table of styles as fmt.
// The libc++ build defines DATELIB_EXPECT_STD_FORMAT, so that a formatter that failed to appear
// there is an error and not a silently empty test.
#include <datelib/format.h>

#if defined(DATELIB_EXPECT_STD_FORMAT) && !DATELIB_HAS_STD_FORMAT
#error "this standard library was expected to have <format>"
#endif

#if DATELIB_HAS_STD_FORMAT
#include <algorithm>
#include <cstddef>
#include <format>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "format_style_cases.h"

namespace {

using datelib::Date;

TEST(StdFormat, StylesOfTheTable) {
    for (const datelib::testing::StyleCase& c : datelib::testing::kStyleCases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(std::vformat(c.style, std::make_format_args(c.date)), c.text);
    }
}

TEST(StdFormat, CheckedAtCompileTime) {
    Date d(7, 13, 1991);
    const Date c(7, 4, -44);
    EXPECT_EQ(std::format("{:f} | {:^16n} | {:E}", d, d, c),
              "Sat, Jul 13, 1991 |       Jul        | 4 July 44 B.C.E.");
    std::string out;
    std::format_to(std::back_inserter(out), "{:*>12}", d);
    EXPECT_EQ(out, "**1991-07-13");
    EXPECT_EQ(std::format("{:%A, %-d %B %Y}|{:>6%Y}", d, d), "Saturday, 13 July 1991|  1991");
}

// The text goes out in runs of bytes (through the standard string formatter) into every kind
// of output: a pointer with room for the text alone, a bounded array, a string after other text.
TEST(StdFormat, WritesIntoEveryOutput) {
    const Date d(7, 13, 1991);
    const std::string full = "Saturday, July 13, 1991";
    char exact[64];
    std::fill(std::begin(exact), std::end(exact), '#');
    EXPECT_EQ(std::format_to(exact, "{:F}", d), exact + full.size());
    EXPECT_EQ(std::string(exact, full.size() + 1), full + "#");  // no terminator after it
    for (std::size_t room : {0u, 5u, 23u, 30u}) {
        std::fill(std::begin(exact), std::end(exact), '#');
        const auto r = std::format_to_n(exact, static_cast<std::ptrdiff_t>(room), "a{:^27F}", d);
        EXPECT_EQ(r.size, 28);
        EXPECT_EQ(std::string(exact, static_cast<std::size_t>(r.out - exact)),
                  std::string("a  " + full + "  ").substr(0, room));
        EXPECT_EQ(exact[room], '#');
    }
    std::string out(300, 'x');
    std::format_to(std::back_inserter(out), "{:\u00b7>25F}", d);
    EXPECT_EQ(out, std::string(300, 'x') + "\u00b7\u00b7" + full);
}

TEST(StdFormat, RefusesBadStyles) {
    for (const char* style : datelib::testing::kBadStyles) {
        SCOPED_TRACE(style);
        const Date d(7, 13, 1991);
        EXPECT_THROW((void)std::vformat(style, std::make_format_args(d)), std::format_error);
    }
}

}  // namespace
#endif
