// Every day of the years 1 to 9999 C.E. in every calendar system reads back from the words
// text() writes, and every seventh from a pattern with the weekday, the abbreviated month and
// the year in its era (the Japanese era's name among them): System::parse is the inverse of
// the writers over the days the documents hold.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <datelib/systems.h>

#include "every_system.h"
#include "parallel_sweep.h"

namespace {

using datelib::CivilParse;
using datelib::System;
using datelib::testing::Findings;

constexpr std::int64_t kFirst = 1721426;  // January 1, 1 C.E.
constexpr std::int64_t kLast = 5373484;   // December 31, 9999
constexpr const char* kPattern = "%a %-d %b %o %N";

TEST(SystemsParseSweep, EveryDayReadsBackFromItsWords) {
    for (const System& s : datelib::testing::everySystem()) {
        Findings found;
        datelib::testing::parallelChunks(
            kFirst, kLast + 1, 1 << 16, [&](std::int64_t a, std::int64_t b) {
                for (std::int64_t j = a; j < b; ++j) {
                    const auto jj = static_cast<std::int32_t>(j);
                    const std::string text = s.text(jj);
                    const CivilParse r = s.parse(text);
                    if (!r || r.jdn != jj)
                        found.addf("parse(text(j)) = j", "%s %d: \"%s\"", s.name().c_str(), jj,
                                   text.c_str());
                    if (j % 7 != 0) continue;
                    const std::string written = s.format(jj, kPattern);
                    const CivilParse p = s.parse(written, kPattern);
                    if (!p || p.jdn != jj)
                        found.addf("parse(format(j, p), p) = j", "%s %d: \"%s\"", s.name().c_str(),
                                   jj, written.c_str());
                }
            });
        EXPECT_EQ(found.total(), 0u) << s.name() << "\n" << found.report();
    }
}

}  // namespace
