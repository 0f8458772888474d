// The historical calendars: the examples of the header, reforms as data, year starts.
#include <datelib/calendars.h>

#include <gtest/gtest.h>

namespace {

using datelib::Calendar;
using datelib::CivilDate;
using datelib::Weekday;

constexpr Calendar kGB = Calendar::reform(2361222);

static_assert(Calendar::julian().civil(2299160) == CivilDate{1582, 10, 4});
static_assert(Calendar::gregorian().civil(2299160) == CivilDate{1582, 10, 14});
static_assert(Calendar::julian().jdn({2000, 1, 1}) == 2451558);
static_assert(!kGB.jdn({1752, 9, 10}));
static_assert(kGB.civil(2361222) == CivilDate{1752, 9, 14});
static_assert(kGB.daysInMonth(1752, 9) == 19);
static_assert(kGB.daysInYear(1752) == 355);
static_assert(kGB.dayOfYear(2361222) == 247);
static_assert(Calendar::swedish().daysInMonth(1712, 2) == 30);
static_assert(!Calendar::swedish().isLeapYear(1700));
static_assert(Calendar::gregorian().nthWeekday(2024, 11, Weekday::thursday, 4) == 2460643);
static_assert(Calendar::gregorian().lastWeekday(2024, 5, Weekday::monday) == 2460458);
static_assert(kGB.withYearStart({3, 25}, 1751).civil(2353712) == CivilDate{1731, 2, 11});
static_assert(kGB.withYearStart({3, 25}, 1751).yearDays(1751) ==
              datelib::JdnRange{2360694, 2360975});
static_assert(datelib::easterJdn(2024, datelib::Computus::gregorian) == 2460401);
static_assert(datelib::easterJdn(2024, datelib::Computus::julian) == 2460436);
static_assert(datelib::isoWeek(2451545) == datelib::IsoWeekDate{1999, 52, 6});
static_assert(datelib::isoWeekJdn({2009, 1, 1}) == 2454830);

TEST(Calendars, HeaderExamples) {
    EXPECT_EQ(Calendar::region("GB"), kGB);
    EXPECT_EQ(kGB.withYearStart({3, 25}, 1751).text(2353712), "February 11, 1731/32");
    EXPECT_EQ(Calendar::julian().text(1705426), "March 15, 44 B.C.E.");
    EXPECT_EQ(datelib::yearText(0), "1 B.C.E.");
}

}  // namespace
