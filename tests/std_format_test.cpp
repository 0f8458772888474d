// std::formatter<Date> where the standard library has <format>: the same table of specs as fmt.
// The libc++ build defines DATELIB_EXPECT_STD_FORMAT, so that a formatter that failed to appear
// there is an error and not a silently empty test.
#include <datelib/format.h>

#if defined(DATELIB_EXPECT_STD_FORMAT) && !DATELIB_HAS_STD_FORMAT
#error "this standard library was expected to have <format>"
#endif

#if DATELIB_HAS_STD_FORMAT
#include <format>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "format_spec_cases.h"

namespace {

using datelib::Date;

TEST(StdFormat, SpecsOfTheTable) {
    for (const datelib::testing::SpecCase& c : datelib::testing::kSpecCases) {
        SCOPED_TRACE(c.spec);
        EXPECT_EQ(std::vformat(c.spec, std::make_format_args(c.date)), c.text);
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
}

TEST(StdFormat, RefusesBadSpecs) {
    for (const char* spec : datelib::testing::kBadSpecs) {
        SCOPED_TRACE(spec);
        const Date d(7, 13, 1991);
        EXPECT_THROW((void)std::vformat(spec, std::make_format_args(d)), std::format_error);
    }
}

}  // namespace
#endif
