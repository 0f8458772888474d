// Checked writing: formatTo and toString against formatDate, the snprintf contract, ISO 8601
// from toIso against std::chrono, and days of the range read back through Date::parse.
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "checked_round_trip.h"
#include "today_fixture.h"

namespace {

using datelib::ABBREVIATE;
using datelib::Date;
using datelib::DAY;
using datelib::EUROPEAN;
using datelib::FULL;
using datelib::MDY;
using datelib::MONTH;
using datelib::SUPPRESS_CENTURY;
using datelib::TEXT_CAPACITY;
using datelib::testing::DisplayStateGuard;

constexpr long kLast = 13689324;  // December 31, 32767

// The same text as formatDate under the same options, for real days and for stored fields no
// real day has (day 0, month 13, February 31, year 0, weekdays of counts out of range), every
// format code 16 bits wide, and option bytes with bits no format reads. The display state is
// left as it was.
TEST(FormatTo, SameTextAsFormatDate) {
    const DisplayStateGuard guard;
    const Date dates[] = {Date(7, 13, 1991),
                          Date(),
                          Date(7, 4, -44),
                          Date(1, 1, 0),
                          Date(2, 31, 1993),
                          Date(13, 1, 1990),
                          Date(7, 0, 1991),
                          Date(9, 30, 32767),
                          Date(12, 31, -32768),
                          Date(5, 255, 5),
                          Date(-1L),
                          Date(2147483647L)};
    const int types[] = {MDY, DAY, MONTH, FULL, EUROPEAN, 5, -1, 65536 + FULL};
    for (const Date& d : dates) {
        for (int options = 0; options < 256; ++options) {
            for (const int type : types) {
                Date::DisplayOptions = static_cast<std::uint8_t>(options);
                const std::string expected = d.formatDate(type);
                Date::DisplayOptions = static_cast<std::uint8_t>(~options);  // not read
                char out[TEXT_CAPACITY];
                const std::size_t n = d.formatTo(out, sizeof out, type, options);
                ASSERT_EQ(std::string(out), expected) << type << ' ' << options;
                ASSERT_EQ(n, expected.size());
                ASSERT_EQ(d.toString(type, options), expected);
            }
        }
    }
}

// Like snprintf: the whole length is returned; at most size - 1 characters and a zero are
// written, and nothing past `size`.
TEST(FormatTo, CutsToTheBufferAsSnprintfDoes) {
    const Date d(7, 13, 1991);
    const std::string full = "Saturday, July 13, 1991";
    for (std::size_t size = 0; size <= full.size() + 2; ++size) {
        SCOPED_TRACE(size);
        char out[64];
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(d.formatTo(out, size, FULL, 0), full.size());
        if (size > 0) {
            EXPECT_EQ(std::string(out), full.substr(0, size - 1));
        }
        for (std::size_t i = size; i < sizeof out; ++i) ASSERT_EQ(out[i], '#') << i;
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(d.isoTo(out, size), 10u);
        if (size > 0) {
            EXPECT_EQ(std::string(out), std::string("1991-07-13").substr(0, size - 1));
        }
        for (std::size_t i = size; i < sizeof out; ++i) ASSERT_EQ(out[i], '#') << i;
    }
    EXPECT_EQ(d.formatTo(nullptr, 0, FULL, 0), full.size());  // a length query writes nothing
}

TEST(ToIso, Table) {
    struct Row {
        Date date;
        const char* iso;
    };
    const Row rows[] = {
        {Date(7, 13, 1991), "1991-07-13"},
        {Date(10, 4, 1582), "1582-10-14"},  // the day, not the fields
        {Date(10, 15, 1582), "1582-10-15"},
        {Date(2, 31, 1993), "1993-03-03"},  // fields past the month's end count on
        {Date(1, 1, 1), "0000-12-30"},
        {Date(0L), "-4713-11-25"},
        {Date(1721059L), "0000-01-01"},  // 1 B.C.E., astronomical year 0
        {Date(1721058L), "-0001-12-31"},
        {Date(12, 31, 9999), "9999-12-31"},
        {Date(1, 1, 10000), "+10000-01-01"},
        {Date(kLast), "+32767-12-31"},
        {Date(), ""},  // the invalid date writes nothing
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.date.toIso(), r.iso);
        char out[TEXT_CAPACITY];
        EXPECT_EQ(r.date.isoTo(out, sizeof out), std::strlen(r.iso));
        EXPECT_STREQ(out, r.iso);
    }
}

// ISO 8601 for a std::chrono day, written here apart from the library: the year with at least
// four digits, a minus sign below 0 and a plus sign above 9999.
std::string isoOf(const std::chrono::year_month_day& ymd) {
    char text[32];
    char* p = text;
    const int y = static_cast<int>(ymd.year());
    if (y < 0) *p++ = '-';
    if (y > 9999) *p++ = '+';
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, y < 0 ? -y : y);
    for (std::ptrdiff_t n = end - digits; n < 4; ++n) *p++ = '0';
    for (const char* q = digits; q != end; ++q) *p++ = *q;
    const unsigned m = static_cast<unsigned>(ymd.month());
    const unsigned d = static_cast<unsigned>(ymd.day());
    *p++ = '-';
    *p++ = static_cast<char>('0' + m / 10);
    *p++ = static_cast<char>('0' + m % 10);
    *p++ = '-';
    *p++ = static_cast<char>('0' + d / 10);
    *p++ = static_cast<char>('0' + d % 10);
    return std::string(text, p);
}

// Every count of the range, and a stretch before it, is the std::chrono day of the
// same count, in the form java.time.LocalDate writes.
TEST(ToIso, AgreesWithStdChronoOverTheRange) {
    long mismatches = 0;
    for (long j = -20000; j <= kLast; ++j) {
        const Date d(j);
        const std::chrono::sys_days day{std::chrono::days{j - 2440587}};
        char out[TEXT_CAPACITY];
        const std::size_t n = d.isoTo(out, sizeof out);
        const std::string expected = isoOf(std::chrono::year_month_day{day});
        if (std::string_view(out, n) != expected && ++mismatches <= 5)
            ADD_FAILURE() << j << ": " << out << " != " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

// Every day of the years 1500 to 2500, the reform and leap days among them, and every 97th day of
// the whole range with both its ends, read back from each text written for them. The exhaustive
// sweep reads back every day of the range.
TEST(CheckedRoundTrip, DaysAcrossTheRange) {
    using datelib::testing::roundTripDays;
    const long dense0 = Date(1, 1, 1500).julDate();
    const long dense1 = Date(12, 31, 2500).julDate();
    for (const auto& [first, last, step] :
         {std::tuple{dense0, dense1, 1L}, std::tuple{0L, kLast, 97L},
          std::tuple{kLast - 400L, kLast, 1L}, std::tuple{0L, 400L, 1L}}) {
        const datelib::testing::RoundTripReport r = roundTripDays(first, last, step);
        EXPECT_EQ(r.failures, 0) << first << ".." << last;
        for (const std::string& e : r.examples) ADD_FAILURE() << e;
        EXPECT_GE(r.texts, r.days * 5);
    }
}

}  // namespace
