// Text output: the five formats, the two options, the invalid texts and the shared state.
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "probe.h"
#include "today_fixture.h"

namespace {

using datelib::ABBREVIATE;
using datelib::Date;
using datelib::DAY;
using datelib::dosdate_t;
using datelib::EUROPEAN;
using datelib::FULL;
using datelib::MDY;
using datelib::MONTH;
using datelib::SUPPRESS_CENTURY;
using datelib::testing::DisplayStateGuard;
using datelib::testing::Probe;

struct FormatRow {
    int month, day, year;
    int options;
    int type;
    const char* text;
};

TEST(Format, FormatsAndOptions) {
    constexpr int none = 0;
    constexpr int abbr = ABBREVIATE;
    constexpr int cent = SUPPRESS_CENTURY;
    const FormatRow rows[] = {
        {7, 13, 1991, none, MDY, "7/13/1991"},
        {7, 13, 1991, none, DAY, "Saturday"},
        {7, 13, 1991, none, MONTH, "July"},
        {7, 13, 1991, none, FULL, "Saturday, July 13, 1991"},
        {7, 13, 1991, none, EUROPEAN, "13 July 1991"},
        {7, 13, 1991, abbr, MDY, "7/13/1991"},
        {7, 13, 1991, abbr, DAY, "Sat"},
        {7, 13, 1991, abbr, MONTH, "Jul"},
        {7, 13, 1991, abbr, FULL, "Sat, Jul 13, 1991"},
        {7, 13, 1991, abbr, EUROPEAN, "13 Jul 1991"},
        {7, 13, 1991, cent, MDY, "7/13/91"},
        {7, 13, 1991, cent, DAY, "Saturday"},
        {7, 13, 1991, cent, FULL, "Saturday, July 13, 1991"},
        {7, 13, 1991, cent, EUROPEAN, "13 July 1991"},
        {7, 13, 1991, abbr | cent, MDY, "7/13/91"},
        {7, 13, 1991, abbr | cent, FULL, "Sat, Jul 13, 1991"},
        // Every code other than 1 to 4 is MDY.
        {7, 13, 1991, none, 5, "7/13/1991"},
        {7, 13, 1991, none, -1, "7/13/1991"},
        {7, 13, 1991, none, 1000, "7/13/1991"},
        // The century goes only from years above 1899.
        {1, 1, 2000, cent, MDY, "1/1/00"},
        {12, 31, 1899, cent, MDY, "12/31/1899"},
        {1, 1, 1900, cent, MDY, "1/1/00"},
        {7, 4, 1776, cent, MDY, "7/4/1776"},
        {3, 9, 2005, cent, MDY, "3/9/05"},
        {7, 4, -1950, cent, MDY, "7/4/50"},
        // Only the year is padded, to two digits.
        {5, 6, 5, none, MDY, "5/6/05"},
        {1, 1, 1, none, MDY, "1/1/01"},
        {1, 1, 1, cent, MDY, "1/1/01"},
        {10, 31, 32767, none, MDY, "10/31/32767"},
        // B.C.E.: MDY writes no era, the word formats do.
        {7, 4, -44, none, MDY, "7/4/44"},
        {7, 4, -44, none, FULL, "Wednesday, July 4, 44 B.C.E."},
        {7, 4, -44, abbr, FULL, "Wed, Jul 4, 44 B.C.E."},
        {7, 4, -44, none, EUROPEAN, "4 July 44 B.C.E."},
        {7, 4, -44, abbr, EUROPEAN, "4 Jul 44 B.C.E."},
        {1, 1, -4713, none, FULL, "Tuesday, January 1, 4713 B.C.E."},
        // Year 0 is not negative.
        {1, 1, 0, none, FULL, "Friday, January 1, 0"},
        {1, 1, 0, none, MDY, "1/1/00"},
        {1, 1, 0, none, EUROPEAN, "1 January 0"},
        // Stored fields are written as they are; the weekday is that of the day they count to.
        {2, 29, 1900, none, MDY, "2/29/1900"},
        {2, 31, 1993, none, FULL, "Wednesday, February 31, 1993"},
        {10, 10, 1582, none, FULL, "Wednesday, October 10, 1582"},
        // Every name, whole and cut.
        {9, 20, 1995, none, FULL, "Wednesday, September 20, 1995"},
        {9, 20, 1995, abbr, FULL, "Wed, Sep 20, 1995"},
        {5, 4, 1995, none, FULL, "Thursday, May 4, 1995"},
        {5, 4, 1995, abbr, FULL, "Thu, May 4, 1995"},
    };
    const DisplayStateGuard guard;
    for (const FormatRow& r : rows) {
        Date::DisplayOptions = static_cast<std::uint8_t>(r.options);
        const Date d(r.month, r.day, r.year);
        EXPECT_STREQ(d.formatDate(r.type), r.text)
            << r.month << "/" << r.day << "/" << r.year << " options " << r.options << " type "
            << r.type;
    }
}

TEST(Format, InvalidTexts) {
    const DisplayStateGuard guard;
    const auto check = [](const Date& date, const char* dayText, const char* monthText) {
        for (int options : {0, ABBREVIATE | SUPPRESS_CENTURY}) {
            Date::DisplayOptions = static_cast<std::uint8_t>(options);
            EXPECT_STREQ(date.formatDate(MDY), "invalid date");
            EXPECT_STREQ(date.formatDate(FULL), "invalid date");
            EXPECT_STREQ(date.formatDate(EUROPEAN), "invalid date");
        }
        Date::DisplayOptions = 0;
        EXPECT_STREQ(date.formatDate(DAY), dayText);
        EXPECT_STREQ(date.formatDate(MONTH), monthText);
    };
    const Date invalid;
    check(invalid, "invalid day", "invalid month");
    // Its copy counts to a Monday, so it has a weekday name but still no date.
    const Date copy(invalid);
    check(copy, "Monday", "invalid month");
    check(Date(6, 0, 1991), "Friday", "June");  // day 0 of a valid month
    check(Date(13, 5, 1993), "Wednesday", "invalid month");
    check(Date(0, 5, 1993), "Saturday", "invalid month");
    check(Probe::withWeekday(7, 13, 1991, 0), "invalid day", "July");
    check(Probe::withWeekday(7, 13, 1991, 8), "invalid day", "July");
}

TEST(Format, NamesOfDateAndTheirAbbreviations) {
    const DisplayStateGuard guard;
    Date d(7, 13, 1991);
    EXPECT_STREQ(d.CMonth(), "July");
    EXPECT_STREQ(d.CDOW(), "Saturday");
    Date::setOption(ABBREVIATE, 1);
    EXPECT_STREQ(d.CMonth(), "Jul");
    EXPECT_STREQ(d.CDOW(), "Sat");
    Date invalid;
    EXPECT_STREQ(invalid.CMonth(), "invalid month");
    EXPECT_STREQ(invalid.CDOW(), "invalid day");
}

std::string inserted(const Date& d) {
    std::ostringstream os;
    os << d;
    return os.str();
}

// The format and the options hold for every later output of every date until they are set again.
TEST(Format, DisplayStatePersistsUntilChanged) {
    const DisplayStateGuard guard;
    Date a(7, 13, 1991);
    Date b(1, 1, 2000);
    EXPECT_STREQ(static_cast<char*>(a), "7/13/1991");

    Date::setFormat(FULL);
    EXPECT_EQ(int{Date::DisplayFormat}, FULL);
    EXPECT_STREQ(static_cast<char*>(a), "Saturday, July 13, 1991");
    EXPECT_EQ(inserted(b), "Saturday, January 1, 2000");
    EXPECT_EQ(inserted(Date(12, 25, 1995)), "Monday, December 25, 1995");

    EXPECT_EQ(Date::setOption(ABBREVIATE, 1), 1);
    EXPECT_EQ(inserted(a), "Sat, Jul 13, 1991");
    EXPECT_STREQ(static_cast<char*>(b), "Sat, Jan 1, 2000");

    Date::setFormat(MDY);
    EXPECT_EQ(Date::setOption(SUPPRESS_CENTURY, 1), 1);
    EXPECT_EQ(inserted(b), "1/1/00");
    EXPECT_EQ(int{Date::DisplayOptions}, ABBREVIATE | SUPPRESS_CENTURY);

    // Clearing one option leaves the other.
    EXPECT_EQ(Date::setOption(SUPPRESS_CENTURY, 0), 1);
    EXPECT_EQ(int{Date::DisplayOptions}, ABBREVIATE);
    EXPECT_EQ(inserted(b), "1/1/2000");
    Date::setFormat(EUROPEAN);
    EXPECT_EQ(inserted(b), "1 Jan 2000");

    // Any value is stored; one other than 1 to 4 writes MDY.
    for (int format : {7, -1, 5, 32767}) {
        Date::setFormat(format);
        EXPECT_EQ(int{Date::DisplayFormat}, format);
        EXPECT_STREQ(static_cast<char*>(a), "7/13/1991");
        EXPECT_EQ(inserted(a), "7/13/1991");
    }
}

TEST(Format, FormatDateIgnoresDisplayFormat) {
    const DisplayStateGuard guard;
    const Date d(7, 13, 1991);
    for (int format : {MDY, DAY, MONTH, FULL, EUROPEAN}) {
        Date::setFormat(format);
        EXPECT_STREQ(d.formatDate(MDY), "7/13/1991");
        EXPECT_STREQ(d.formatDate(DAY), "Saturday");
        EXPECT_STREQ(d.formatDate(EUROPEAN), "13 July 1991");
    }
}

// Every text is built in the one buffer: an earlier result shows the later text.
TEST(Format, ResultsShareOneBuffer) {
    const DisplayStateGuard guard;
    Date a(7, 13, 1991);
    Date b(1, 1, 2000);
    const char* first = a.formatDate(FULL);
    const char* second = b.formatDate(MDY);
    EXPECT_EQ(first, Date::cbuf);
    EXPECT_EQ(second, Date::cbuf);
    EXPECT_STREQ(first, "1/1/2000");

    const char* month = a.CMonth();
    const char* asText = static_cast<char*>(b);
    EXPECT_EQ(month, asText);
    EXPECT_STREQ(month, "1/1/2000");

    // The buffer is cleared in full: a short text carries no tail of a longer one.
    a.formatDate(FULL);
    b.formatDate(DAY);
    for (std::size_t i = std::strlen("Saturday"); i < sizeof Date::cbuf; ++i) {
        EXPECT_EQ(Date::cbuf[i], '\0') << i;
    }
}

// Each insertion formats and writes in one step, so a chain writes every date.
TEST(Format, InserterChainsWriteEachDate) {
    const DisplayStateGuard guard;
    std::ostringstream os;
    os << Date(7, 13, 1991) << " and " << Date(1, 1, 2000) << "|";
    EXPECT_EQ(os.str(), "7/13/1991 and 1/1/2000|");
}

TEST(Format, SetOptionReturnsWhetherAKnownBitWasGiven) {
    const DisplayStateGuard guard;
    const struct {
        int start;
        int option, on;
        int result;
        int after;
    } rows[] = {
        {0, 1, 1, 0, 0},           // no known bit: nothing changes
        {0, 0, 1, 0, 0},           // nor with no bit at all
        {0x06, 0x08, 0, 0, 0x06},  // nor when clearing an unknown bit
        {0, 0x100, 1, 0, 0},       // beyond the low byte is not a known bit
        {0, 4, 1, 1, 0x04},        // abbreviation on
        {0, 2, 1, 1, 0x02},        // century suppression on
        {0, 6, 1, 1, 0x06},        // both
        {0, 7, 1, 1, 0x07},        // 0x01 comes along; no format reads it
        {0, 0xFF, 1, 1, 0xFF},     // so does every bit of the byte
        {0, 0x104, 1, 1, 0x04},    // only the low byte is set
        {0, 4, -5, 1, 0x04},       // any non-zero turns on
        {0x06, 2, 0, 1, 0x04},     // clearing one leaves the other
        {0x07, 6, 0, 1, 0x01},     // clearing both leaves 0x01
        {0xFF, 0xFE, 0, 1, 0x01},  // every bit given is cleared
    };
    for (const auto& r : rows) {
        Date::DisplayOptions = static_cast<std::uint8_t>(r.start);
        EXPECT_EQ(Date::setOption(r.option, r.on), r.result) << r.option << "," << r.on;
        EXPECT_EQ(int{Date::DisplayOptions}, r.after) << r.option << "," << r.on;
    }
}

// The widest fields give the longest text; with its zero it still fits, and nothing is written
// past its end.
TEST(Format, LongestTextsFitTheBuffer) {
    const DisplayStateGuard guard;
    const Probe widest = Probe::withWeekday(9, 255, -32768, 4);
    EXPECT_STREQ(widest.formatDate(FULL), "Wednesday, September 255, 32768 B.C.E.");
    EXPECT_EQ(std::strlen(Date::cbuf), 38u);
    EXPECT_EQ(Date::cbuf[39], '\0');

    std::size_t longest = 0;
    for (int options : {0, ABBREVIATE, SUPPRESS_CENTURY, ABBREVIATE | SUPPRESS_CENTURY}) {
        Date::DisplayOptions = static_cast<std::uint8_t>(options);
        for (int month = 1; month <= 12; ++month) {
            for (int wday = 1; wday <= 7; ++wday) {
                for (int day : {1, 9, 10, 99, 100, 255}) {
                    for (int year : {-32768, -10000, -9999, -1, 0, 9, 1899, 1900, 10000, 32767}) {
                        const Probe d = Probe::withWeekday(month, day, year, wday);
                        for (int type : {MDY, DAY, MONTH, FULL, EUROPEAN}) {
                            d.formatDate(type);
                            const void* end = std::memchr(Date::cbuf, '\0', sizeof Date::cbuf);
                            ASSERT_NE(end, nullptr);
                            const std::size_t n = std::strlen(Date::cbuf);
                            if (n > longest) longest = n;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(longest, 38u);
}

TEST(Format, RecordInserterWritesYearUnsigned) {
    const DisplayStateGuard guard;
    const auto text = [](const dosdate_t& r) {
        std::ostringstream os;
        os << r;
        return os.str();
    };
    EXPECT_EQ(text(dosdate_t{15, 2, 1991, 0}), "2/15/1991");
    EXPECT_EQ(text(Date(7, 4, -44).getDate()), "7/4/65492");
    EXPECT_EQ(text(dosdate_t{5, 1, 5, 6}), "1/5/5");  // no padding, weekday not written
    EXPECT_EQ(text(Date().getDate()), "0/0/0");

    // It uses neither the display state nor the buffer.
    Date::setFormat(FULL);
    Date::setOption(SUPPRESS_CENTURY | ABBREVIATE, 1);
    const Date keep(7, 13, 1991);
    const char* before = keep.formatDate(FULL);
    EXPECT_EQ(text(dosdate_t{1, 1, 2000, 0}), "1/1/2000");
    EXPECT_STREQ(before, "Sat, Jul 13, 1991");
}

}  // namespace
