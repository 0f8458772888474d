// Today's date as the platform layer makes it from the C library's broken-down local time.
#include <climits>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "local_date.h"

namespace {

using datelib::Date;
using datelib::dosdate_t;

// tm_year counts from 1900 and reaches INT_MAX for a clock far in the future: the full year is
// past any int there, and the record keeps its low 16 bits like every other year.
TEST(Today, LocalTimeGivesTheRecordWithTheYearsLow16Bits) {
    const struct {
        int tmYear, tmMon, tmMday, tmWday;
        unsigned day, month, year, dayofweek;
    } rows[] = {
        {93, 1, 16, 2, 16, 2, 1993, 2},
        {100, 11, 31, 0, 31, 12, 2000, 0},
        {30867, 0, 1, 6, 1, 1, 32767, 6},
        {30868, 0, 1, 6, 1, 1, 32768, 6},           // read back as the year -32768
        {-1944, 2, 15, 3, 15, 3, 65492, 3},         // 44 B.C.E. as the clock would name it
        {INT_MAX, 11, 31, 5, 31, 12, 1899, 5},      // 2^31 - 1 + 1900 = 1899 modulo 2^16
        {INT_MIN, 0, 1, 1, 1, 1, 1900, 1},          // -2^31 + 1900 = 1900 modulo 2^16
        {INT_MAX - 1900, 6, 4, 4, 4, 7, 65535, 4},  // the last year that fits an int
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("tm_year " + std::to_string(r.tmYear));
        std::tm local{};
        local.tm_year = r.tmYear;
        local.tm_mon = r.tmMon;
        local.tm_mday = r.tmMday;
        local.tm_wday = r.tmWday;
        const dosdate_t d = datelib::detail::tm_to_dosdate(local);
        EXPECT_EQ(d.day, r.day);
        EXPECT_EQ(d.month, r.month);
        EXPECT_EQ(d.year, r.year);
        EXPECT_EQ(d.dayofweek, r.dayofweek);
    }
    std::tm far{};
    far.tm_year = 30868;
    far.tm_mday = 1;
    EXPECT_EQ(Date(datelib::detail::tm_to_dosdate(far)).NYear4(), -32768);
}

}  // namespace
