// Any field values through every operation, at the corners of their widths: the default suite's
// share of the whole-domain sweeps, so that the sanitizer build (AddressSanitizer among them)
// walks the extreme inputs too. The sweeps themselves run in tests/exhaustive.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "expect_fields.h"
#include "today_fixture.h"

namespace {

using datelib::Date;
using datelib::testing::expectFields;

// Every month byte, the day bytes at each digit count, the years at the ends of 16 bits and
// around 0: the inputs that reach the name tables, the longest texts and the wrapping counts.
constexpr int kDays[] = {0, 1, 9, 10, 31, 99, 100, 255};
constexpr int kYears[] = {-32768, -10000, -1, 0, 1, 9999, 32767};
constexpr int kSteps[] = {-32768, -1, 0, 1, 32767, 65536 + 5, INT32_MIN, INT32_MAX};

TEST(Soundness, AnyFieldsGiveATextInsideCbuf) {
    const datelib::testing::DisplayStateGuard guard;
    static const char zeros[sizeof Date::cbuf] = {};
    const int codes[] = {
        datelib::MDY, datelib::DAY, datelib::MONTH, datelib::FULL, datelib::EUROPEAN, -1, 5};
    std::size_t longest = 0;
    for (int y : kYears)
        for (int m = 0; m < 256; ++m)
            for (int d : kDays) {
                const Date dates[] = {Date(m, d, y), Date(Date(m, d, y).julDate()),
                                      Date().Set(m, d, y)};
                for (const Date& date : dates)
                    for (int options = 0; options < 8; options += 2) {
                        Date::DisplayOptions = static_cast<std::uint8_t>(options);
                        for (int code : codes) {
                            const char* text = date.formatDate(code);
                            const std::size_t len = strnlen(text, sizeof Date::cbuf);
                            ASSERT_EQ(text, Date::cbuf);
                            ASSERT_LT(len, sizeof Date::cbuf)
                                << m << "/" << d << "/" << y << " code " << code;
                            ASSERT_EQ(std::memcmp(text + len, zeros, sizeof Date::cbuf - len), 0);
                            longest = len > longest ? len : longest;
                        }
                    }
            }
    // "Wednesday, September 255, 32768 B.C.E." (38) is the longest any fields give.
    EXPECT_LE(longest, 38u);
}

// The day and week queries follow the count, whatever the fields hold: DOY and WOY count from
// the day of BOY, WOM from the day of BOM with the weekdays of the date and of its 1st, all in
// the 16 bits of the result.
void expectDayQueriesFollowTheCount(Date& date) {
    const std::uint32_t count = static_cast<std::uint32_t>(date.julDate());
    const std::uint32_t fromJan1 = count - static_cast<std::uint32_t>(date.BOY().julDate()) + 1u;
    EXPECT_EQ(date.DOY(), static_cast<std::int16_t>(fromJan1));
    EXPECT_EQ(date.WOY(), static_cast<std::int16_t>(fromJan1 / 7u + 1u));
    const auto place =
        static_cast<std::int16_t>(count - static_cast<std::uint32_t>(date.BOM().julDate()) + 1u);
    const auto weeks = static_cast<std::int16_t>(place + date.FirstDOM() - 1 - date.NDOW());
    EXPECT_EQ(date.WOM(), static_cast<std::int16_t>(weeks / 7 + 1));
}

TEST(Soundness, QueriesAndAdjustersTakeAnyFields) {
    for (int y : kYears)
        for (int m = 0; m < 256; ++m)
            for (int d : kDays) {
                Date date(m, d, y);
                const Date eom = date.EOM();
                EXPECT_EQ(Date(eom.julDate()).Day(),
                          eom.Day());  // EOM's fields come from its count
                const datelib::dosdate_t rec = date.eom();
                EXPECT_EQ(rec.dayofweek, 0);
                EXPECT_GE(date.FirstDOM(), 1);
                EXPECT_LE(date.FirstDOM(), 7);
                SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y));
                expectDayQueriesFollowTheCount(date);
                // The first days keep the fields they are built from; the last day of the year
                // is December 31 of the year as stored.
                expectFields(date.BOM(), m, 1, y);
                expectFields(date.BOY(), 1, 1, y);
                expectFields(date.EOY(), 12, 31, y);
                for (int n : kSteps) {
                    Date months(m, d, y);
                    months.AddMonths(n);
                    EXPECT_GE(months.NMonth(), 1) << m << "/" << d << "/" << y << " + " << n;
                    EXPECT_LE(months.NMonth(), 12) << m << "/" << d << "/" << y << " + " << n;
                    EXPECT_EQ(months.Day(), d);
                    Date years(m, d, y);
                    years.AddYears(n);
                    EXPECT_EQ(years.NYear4(),
                              static_cast<std::int16_t>(y + static_cast<std::int16_t>(n)));
                    Date weeks(m, d, y);
                    weeks.AddWeeks(n);
                    const Date byCount(weeks.julDate());
                    EXPECT_EQ(weeks.NMonth(), byCount.NMonth());
                    EXPECT_EQ(weeks.Day(), byCount.Day());
                    EXPECT_EQ(weeks.NYear4(), byCount.NYear4());
                }
            }
}

// The default date holds count 0 beside fields 0 and weekday 0, a state no conversion gives.
TEST(Soundness, TheInvalidDateThroughEveryOperation) {
    const datelib::testing::DisplayStateGuard guard;
    Date d;
    EXPECT_STREQ(d.formatDate(datelib::FULL), "invalid date");
    EXPECT_STREQ(d.CDOW(), "invalid day");
    EXPECT_STREQ(d.CMonth(), "invalid month");
    EXPECT_EQ(d.DaysInMonth(), 0);
    expectDayQueriesFollowTheCount(d);
    EXPECT_EQ(d.FirstDOM(), Date(0, 1, 0).NDOW());
    EXPECT_EQ(d.eom().month, 12);  // month 0 is December of the year before
    EXPECT_EQ(d.BOM().NMonth(), 0);
    EXPECT_EQ(d.EOY().NMonth(), 12);
    // Count 0 is Tuesday, January 1, 4713 B.C.E.: a week on is January 8.
    Date w;
    w.AddWeeks(1);
    EXPECT_EQ(w.julDate(), 7);
    EXPECT_EQ(w.Day(), 8);
    EXPECT_EQ(w.NYear4(), -4713);
    Date back;
    back -= 1L;  // the count wraps to 2^32 - 1 and still names a day
    EXPECT_EQ(back.julDate(), -1);
    EXPECT_GE(back.NDOW(), 1);
    EXPECT_LE(back.NDOW(), 7);
}

}  // namespace
