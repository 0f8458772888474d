// The calendar systems against ICU's (in process, through its C interface) on a sample of the
// years 1 to 9999 C.E., both ways; the exhaustive stage compares every day. The one difference
// ICU has from the other oracles (systems_oracle.h) is counted and checked for its pattern.
// System::parse reads the month names ICU writes in English.
#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "findings.h"
#include "icu_systems.h"
#include "systems_oracle.h"

namespace {

using namespace datelib;
using namespace datelib::testing;

constexpr std::int64_t kFirst = 1721426;  // January 1, 1 C.E.
constexpr std::int64_t kLast = 5373484;   // December 31, 9999
constexpr std::int64_t kStride = 101;

TEST(SystemsIcu, SampledDaysBothWays) {
    for (const auto& k : kIcuSystems) {
        IcuSystem icu(k.id, k.keyword);
        const System s = System::of(k.id);
        Findings found;
        long late_new_year = 0;
        for (std::int64_t j = kFirst; j <= kLast; j += kStride) {
            const auto jj = static_cast<std::int32_t>(j);
            const CivilDate ours = s.civil(jj);
            const CivilDate theirs = icu.civil(j);
            if (ours != theirs && k.id == SystemId::hebrew &&
                icuHebrewLateNewYear(jj, ours, theirs)) {
                ++late_new_year;
                EXPECT_EQ(icu.jdn(ours), j + 1) << j;
                continue;
            }
            found.check(ours == theirs, "civil = ICU", [&] {
                return std::to_string(j) + ": " + std::to_string(ours.year) + "-" +
                       std::to_string(ours.month) + "-" + std::to_string(ours.day) + " ICU " +
                       std::to_string(theirs.year) + "-" + std::to_string(theirs.month) + "-" +
                       std::to_string(theirs.day);
            });
            found.check(s.jdn(theirs) == jj, "jdn(ICU's date) = day",
                        [&] { return std::to_string(j); });
            found.check(icu.jdn(ours) == j, "ICU's day of our date = day",
                        [&] { return std::to_string(j); });
        }
        EXPECT_EQ(found.total(), 0u) << k.keyword << "\n" << found.report();
        if (k.id == SystemId::hebrew) {
            EXPECT_GT(late_new_year, 100) << "ICU's Hebrew years mended?";
        }
    }
}

// ICU's Japanese eras agree with japaneseEraYear from Meiji 6 on.
TEST(SystemsIcu, JapaneseErasAsIcuCountsThem) {
    IcuSystem icu(SystemId::japanese, "japanese");
    for (std::int64_t j = 2405160; j <= 2470000; j += 7) {
        const auto [era, year] = icu.eraYear(j);
        const std::optional<EraYear> ours = japaneseEraYear(static_cast<std::int32_t>(j));
        ASSERT_TRUE(ours);
        EXPECT_EQ(era - 232, ours->era - japaneseEras().data()) << j;  // ICU's 232 is Meiji
        EXPECT_EQ(year, ours->year) << j;
    }
}

// ICU's English month names, full ("MMMM") and abbreviated ("MMM"), of a day every 997 from
// 1 to 9999 C.E. (from 1583 in the calendars on ICU's Gregorian one, which is Julian before),
// read in "day name year" with our day and year: the day itself. (ICU names the Hebrew months
// of a leap year Adar I and Adar II, of a common year Adar, as the library does.)
TEST(SystemsIcu, ReadsIcusMonthNames) {
    for (const auto& k : kIcuSystems) {
        IcuSystem icu(k.id, k.keyword);
        const System s = System::of(k.id);
        const std::string locale = std::string("en@calendar=") + k.keyword;
        Findings found;
        long read = 0;
        for (const char16_t* pattern : {u"MMMM", u"MMM"}) {
            UErrorCode status = U_ZERO_ERROR;
            const UChar gmt[] = {'G', 'M', 'T', 0};
            UDateFormat* format =
                udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.c_str(), gmt, 3, pattern, -1, &status);
            ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
            const bool gregorianBased =
                k.id == SystemId::buddhist || k.id == SystemId::roc || k.id == SystemId::japanese;
            for (std::int64_t j = gregorianBased ? 2299161 : kFirst; j <= kLast; j += 997) {
                const auto jj = static_cast<std::int32_t>(j);
                const CivilDate ours = s.civil(jj);
                if (ours != icu.civil(j)) continue;  // ICU's late Hebrew new years, above
                UChar name[64];
                const std::int32_t length =
                    udat_format(format, static_cast<double>(j - kUnixEpochJdn) * kMsPerDay, name,
                                64, nullptr, &status);
                char utf8[192];
                std::int32_t bytes = 0;
                u_strToUTF8(utf8, sizeof utf8, &bytes, name, length, &status);
                ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
                const std::string text = std::to_string(ours.day) + " " +
                                         std::string(utf8, static_cast<std::size_t>(bytes)) + " " +
                                         std::to_string(ours.year);
                const CivilParse r = s.parse(text);
                ++read;
                found.check(r && r.jdn == jj, "ICU's month name reads as its month",
                            [&] { return text + " (" + std::to_string(j) + ")"; });
            }
            udat_close(format);
        }
        EXPECT_EQ(found.total(), 0u) << k.keyword << "\n" << found.report();
        EXPECT_GT(read, 5000) << k.keyword;
        RecordProperty(std::string(k.keyword) + "_names_read", static_cast<int>(read));
    }
}

}  // namespace
