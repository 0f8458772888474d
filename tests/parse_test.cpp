// Reading dates from text: the three written forms, the word for today, the number reader and
// its widths, validation, and what the reader touches (only the caller's text, up to its NUL,
// and no heap).
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "allocation_counter.h"
#include "guard_page.h"
#include "today_fixture.h"

namespace {

using datelib::Date;

struct Case {
    const char* text;
    int month;
    int day;
    int year;
};

// Every text with the fields it must give; 0/0/0 is the invalid date.
const Case kCases[] = {
    // Numeric form.
    {"8/8/1988", 8, 8, 1988},
    {"7/13/1991", 7, 13, 1991},
    {"08/01/1991", 8, 1, 1991},
    {"07/14/1991", 7, 14, 1991},
    {"1/15/1992", 1, 15, 1992},
    {"2/16/1993", 2, 16, 1993},
    {"11/26/1966", 11, 26, 1966},
    {"04/13/1967", 4, 13, 1967},
    {"1/1/0", 1, 1, 0},
    {"3/23/1993", 3, 23, 1993},
    {"3-23-1993", 3, 23, 1993},
    {"3/23/93", 3, 23, 93},  // no century is ever added
    {"3/23/1993 B.C.E.", 3, 23, -1993},
    {"3/23/-1993", 3, 23, -1993},
    {"3/23/1993 AD", 3, 23, -1993},  // any trailing word is an era
    {"3/23/1993 ...", 3, 23, 1993},  // full stops alone are not
    {"3/23/1993.", 3, 23, 1993},
    {"3/23/1993 .", 3, 23, 1993},
    {"3/23", 3, 23, 0},  // a missing year reads as 0, which is valid
    {"3.23.1993", 0, 0, 0},
    {"", 0, 0, 0},
    {"3/23/1993 ", 3, 23, 1993},
    {"3/23/1993  ", 3, 23, -1993},  // the second space is a token of its own
    {"-3/-23/1993", 3, 23, 1993},   // "-" before month or day is a delimiter
    {"3/23/-1993 B.C.E.", 3, 23, 1993},
    {"3/-/1993", 0, 0, 0},
    {"3//23/1993", 3, 23, 1993},  // runs of delimiters are skipped
    {"3//23//1993", 3, 23, 0},    // the year's set is " ": its "/" is no delimiter there
    {"/3/23/1993", 3, 23, 1993},
    {"3/23/1993x", 3, 23, 1993},  // the rest of a token after its digits is ignored
    {"3/23/19x93", 3, 23, 19},
    {"3/x23/1993", 0, 0, 0},  // no digits read as 0
    {"3/ \t+23/1993", 3, 23, 1993},
    {"3/\n\v\f\r23/ 1993", 3, 23, 1993},
    {"3/23/+1993", 3, 23, 1993},
    {"3/23/+-1993", 3, 23, 0},  // one sign only
    {"3/ 2 3/1993", 3, 2, 1993},
    // Validation, leap years by the calendar of the year.
    {"2/29/1992", 2, 29, 1992},
    {"2/29/1993", 0, 0, 0},
    {"2/29/1900", 0, 0, 0},
    {"2/29/1500", 2, 29, 1500},
    {"2/29/1600", 2, 29, 1600},
    {"2/29/2000", 2, 29, 2000},
    {"2/29/4 B.C.E.", 2, 29, -4},  // the era's sign counts in validation
    {"2/29/5 B.C.E.", 0, 0, 0},
    {"2/29/-1", 0, 0, 0},
    {"2/29/0", 2, 29, 0},
    {"4/31/1993", 0, 0, 0},
    {"4/30/1993", 4, 30, 1993},
    {"12/31/32767", 12, 31, 32767},
    {"13/1/1990", 0, 0, 0},
    {"0/1/1990", 0, 0, 0},
    {"1/0/1990", 0, 0, 0},
    {"10/10/1582", 10, 10, 1582},  // a day the reform skipped is still a day of October
    // Widths: digits accumulate modulo 2^32, the year keeps 16 bits, month and day 8.
    {"257/1/1990", 1, 1, 1990},
    {"3/279/1993", 3, 23, 1993},
    {"3/256/1993", 0, 0, 0},
    {"3/23/70000", 3, 23, 4464},
    {"3/23/65536", 3, 23, 0},
    {"3/23/65535", 3, 23, -1},
    {"3/23/32768", 3, 23, -32768},
    {"3/23/32768 BCE", 3, 23, -32768},  // negating -32768 wraps back to it
    {"3/23/100000", 3, 23, -31072},
    {"3/23/4294967296", 3, 23, 0},
    {"3/23/4294967299", 3, 23, 3},
    {"3/23/99999999999999999999", 3, 23, -1},
    {"3/23/-65535", 3, 23, 1},
    {"4294967299/23/1993", 3, 23, 1993},
    // Day-first form: exactly 13 characters with a letter in sixth place, or exactly 20.
    {"23 March 1993", 3, 23, 1993},
    {"23 MARCH 1993", 3, 23, 1993},
    {"23 march 1993", 3, 23, 1993},
    {"01 March 1993", 3, 1, 1993},
    {"1 March 19931", 3, 1, 19931},
    {"23 March 1993 B.C.E.", 3, 23, -1993},
    {"11 November 1993 BCE", 11, 11, -1993},
    {"1 September 1993 BCE", 9, 1, -1993},
    {"23 Mar 1993", 0, 0, 0},  // 11 characters: numeric, and no "/" or "-"
    {"1 May 1993", 0, 0, 0},   // 10 characters
    {"31 April 1993", 0, 0, 0},
    {"23 Mar 1993 B.C.E.  ", 0, 0, 0},       // 20 characters, but only whole names count
    {"12/25/1993          ", 0, 0, 0},       // 20 characters: day 12, no month name
    {"23 March 1993       ", 3, 23, -1993},  // the second space after the year is an era
    {"1999/12/31 12:34 BC.", 0, 0, 0},
    {"12345/6/7 or so,    ", 0, 0, 0},
    {"1234/6/7 xxxxxxxxxxx", 0, 0, 0},
    {"23/March/1993", 0, 0, 0},      // 13 characters with a letter at 5: day-first, no spaces
    {"1 May 1993 BC", 0, 0, 0},      // 13 characters, but a space in sixth place: numeric
    {"1 June 1993 B", 6, 1, -1993},  // 13, the sixth a letter and the seventh a space
    {"12 June 1993", 0, 0, 0},       // 12 characters, a letter in sixth place
    {"12 June 1993 B", 0, 0, 0},     // 14
    // Name-first form: a skipped word, a month by its first three letters, day, comma, year.
    {"Tuesday, March 23, 1993", 3, 23, 1993},
    {"Tue, Mar 23, 1993", 3, 23, 1993},
    {"Tuesday, March 23, 1993 B.C.E.", 3, 23, -1993},
    {"Tue, Mar 23, 1993 B.C.E.", 3, 23, -1993},
    {"Thu, Sept 9, 1993", 9, 9, 1993},
    {"X Marzipan 23, 1993", 3, 23, 1993},
    {"X MAR 23, 1993", 3, 23, 1993},
    {"X Jun 5, 2000", 6, 5, 2000},
    {"X Jul 5, 2000", 7, 5, 2000},
    {"Mon, Ma 23, 1993", 0, 0, 0},  // fewer than three characters
    {"Mon, Xyz 23, 1993", 0, 0, 0},
    {"Mon, M\xC1R 23, 1993", 0, 0, 0},  // only ASCII letters fold
    {"Mon, Sep 31, 1993", 0, 0, 0},
    {"Mon, Feb 29, 1996", 2, 29, 1996},
    {"Tue Mar 23 1993", 3, 23, 0},  // no comma: the day token runs to the end
    {"March 23, 1993", 0, 0, 0},    // March is skipped; "23," is no month
    {"Tue, Mar 23,1993", 3, 23, 1993},
    {"Tue, Mar ,,23, 1993", 3, 23, 1993},  // commas before the day are skipped
    {"Tue, Mar 23, 1993 .", 3, 23, 1993},
    {"Today, Mar 23, 1993", 3, 23, 1993},  // the word for today counts only as the whole text
    {"a", 0, 0, 0},
    {"Tuesday", 0, 0, 0},
    {"Tuesday,", 0, 0, 0},
    {"Tue, Mar", 0, 0, 0},
    // The word for today followed or led by a space is not that word.
    {" today", 0, 0, 0},
    {"today ", 0, 0, 0},
    {"todays", 0, 0, 0},
    {"toda", 0, 0, 0},
};

std::string describe(const Case& c) { return std::string("text \"") + c.text + "\""; }

TEST(Parse, TableOfTexts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        const Date d(c.text);
        EXPECT_EQ(d.NMonth(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.NYear4(), c.year);
    }
}

// The count and weekday always come from the parsed fields, the invalid date's included.
TEST(Parse, CountIsThatOfTheParsedFields) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(describe(c));
        const Date d(c.text);
        const Date fields(c.month, c.day, c.year);
        EXPECT_EQ(d.julDate(), fields.julDate());
        EXPECT_EQ(d.NDOW(), fields.NDOW());
    }
    // November 30, 2 B.C.E., a Monday, is where 0/0/0 counts to.
    const Date invalid("13/1/1990");
    EXPECT_EQ(invalid.julDate(), 1721026);
    EXPECT_EQ(invalid.NDOW(), 2);
}

TEST(Parse, NullTextIsTheInvalidDate) {
    const Date d(static_cast<const char*>(nullptr));
    EXPECT_EQ(d.NMonth(), 0);
    EXPECT_EQ(d.Day(), 0);
    EXPECT_EQ(d.NYear4(), 0);
    EXPECT_EQ(d.julDate(), Date(0, 0, 0).julDate());
    EXPECT_EQ(d.NDOW(), Date(0, 0, 0).NDOW());
}

TEST(Parse, WordForTodayInAnyCase) {
    const datelib::testing::FixedToday today(3, 1, 1994);
    for (const char* text : {"today", "Today", "TODAY", "toDay", "tODAY"}) {
        SCOPED_TRACE(text);
        const Date d(text);
        EXPECT_EQ(d.NMonth(), 3);
        EXPECT_EQ(d.Day(), 1);
        EXPECT_EQ(d.NYear4(), 1994);
        EXPECT_EQ(d.julDate(), Date(3, 1, 1994).julDate());
        EXPECT_EQ(d.NDOW(), 3);  // a Tuesday
    }
}

// The clock's record is taken as it comes: no validation, and its year read as signed 16 bits.
TEST(Parse, WordForTodayIsNotValidated) {
    {
        const datelib::testing::FixedToday today(2, 30, 1993);
        const Date d("today");
        EXPECT_EQ(d.NMonth(), 2);
        EXPECT_EQ(d.Day(), 30);
        EXPECT_EQ(d.NYear4(), 1993);
        EXPECT_EQ(d.julDate(), Date(3, 2, 1993).julDate());
    }
    {
        const datelib::testing::FixedToday today(7, 4, 65492);
        const Date d("TODAY");
        EXPECT_EQ(d.NYear4(), -44);
        EXPECT_EQ(d.julDate(), Date(7, 4, -44).julDate());
    }
}

TEST(Parse, StopsAtTheTerminator) {
    // Had the length been taken past the NUL, these would be 20-character day-first texts.
    const char dayFirst[] = "1 May 1993\0.........";
    static_assert(sizeof dayFirst == 21);
    EXPECT_EQ(Date(dayFirst).NMonth(), 0);
    const char era[] = "3/23/1993\0 B.C.E.";
    EXPECT_EQ(Date(era).NYear4(), 1993);
    const char year[] = "3/23\0/1993";
    EXPECT_EQ(Date(year).NYear4(), 0);
    const char name[] =
        "Tue, Mar 2\x00"
        "3, 1993";
    EXPECT_EQ(Date(name).Day(), 2);
}

// Each text is placed so that its NUL is the last readable byte before a page that may not be
// read at all: a single byte read past the terminator ends the test binary.
TEST(Parse, ReadsNothingPastTheTerminator) {
    const datelib::testing::GuardPage guard;
    std::vector<const char*> texts{"today", "TODAY", "TODA", "t"};
    for (const Case& c : kCases) texts.push_back(c.text);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Date d(guard.placeTerminated(text));
        const Date reference(text);
        EXPECT_EQ(d.NMonth(), reference.NMonth());
        EXPECT_EQ(d.Day(), reference.Day());
        EXPECT_EQ(d.NYear4(), reference.NYear4());
    }
}

// The reader works on spans of the caller's text, so no length of text costs an allocation.
TEST(Parse, AllocatesNothing) {
    const datelib::testing::FixedToday today(3, 1, 1994);
    std::vector<std::string> texts;
    for (const Case& c : kCases) texts.emplace_back(c.text);
    texts.emplace_back("today");
    texts.emplace_back(std::string(100000, '7') + "/1/1993");
    texts.emplace_back("Tue, Mar 23, " + std::string(100000, ' ') + "1993 B.C.E.");
    texts.emplace_back(std::string(100000, 'x'));
    std::vector<int> years(texts.size(), 0);
    const unsigned long before = datelib::testing::allocations();
    for (std::size_t i = 0; i < texts.size(); ++i) years[i] = Date(texts[i].c_str()).NYear4();
    const unsigned long after = datelib::testing::allocations();
    EXPECT_EQ(after - before, 0u);
    EXPECT_EQ(years.back(), 0);
    EXPECT_EQ(years[years.size() - 2], -1993);
    // The counter does see allocations, so the zero above means something.
    EXPECT_TRUE(datelib::testing::countsAllocations());
}

// The checked road allocates nothing either: not Date::parse on any text, nor formatTo, isoTo
// or isValid.
TEST(Parse, CheckedReadingAndWritingAllocateNothing) {
    const std::vector<std::string> texts{"1991-07-13",
                                         "Saturday, July 13, 1991",
                                         "13 Jul 1991 B.C.E.",
                                         "+32767-12-31",
                                         std::string(100000, '7') + "/1/1993",
                                         "Tue, Mar 23, " + std::string(100000, ' ') + "1993",
                                         std::string(100000, 'x')};
    char out[datelib::TEXT_CAPACITY];
    std::size_t written = 0;
    int valid = 0;
    const unsigned long before = datelib::testing::allocations();
    for (const std::string& text : texts) {
        const datelib::ParseResult r = Date::parse(text);
        valid += r.date.isValid() ? 1 : 0;
        written += r.date.formatTo(out, sizeof out, datelib::FULL, datelib::ABBREVIATE);
        written += r.date.isoTo(out, sizeof out);
    }
    const unsigned long after = datelib::testing::allocations();
    EXPECT_EQ(after - before, 0u);
    EXPECT_EQ(valid, 5);
    EXPECT_GT(written, 0u);
}

// What the date formats write reads back, with the exceptions the form choice makes: FULL (full
// or abbreviated names) and MDY of a year from 1 on always; EUROPEAN only at the day-first
// lengths, and as the invalid date at every other length.
TEST(Parse, FormattedTextsReadBack) {
    const datelib::testing::DisplayStateGuard guard;
    int checked = 0;
    for (const auto& [first, last] : {std::pair{Date(1, 1, -60), Date(12, 31, 60)},
                                      std::pair{Date(1, 1, 1580), Date(12, 31, 2100)},
                                      std::pair{Date(1, 1, 32760), Date(12, 31, 32767)}}) {
        for (long j = first.julDate(); j <= last.julDate(); ++j) {
            const Date d(j);
            Date::DisplayOptions = 0;
            const Date full(d.formatDate(datelib::FULL));
            Date::DisplayOptions = datelib::ABBREVIATE;
            const Date abbreviated(d.formatDate(datelib::FULL));
            Date::DisplayOptions = 0;
            const std::string european = d.formatDate(datelib::EUROPEAN);
            const Date fromEuropean(european.c_str());
            for (const Date* back : {&full, &abbreviated}) {
                ASSERT_EQ(back->NMonth(), d.NMonth()) << j;
                ASSERT_EQ(back->Day(), d.Day()) << j;
                ASSERT_EQ(back->NYear4(), d.NYear4()) << j;
            }
            if (d.NYear4() > 0) {
                const Date mdy(d.formatDate(datelib::MDY));
                ASSERT_EQ(mdy.julDate(), j);
            }
            const bool letterAt5 =
                european.size() > 5 && ((european[5] | 0x20) >= 'a' && (european[5] | 0x20) <= 'z');
            const bool dayFirst = european.size() == 20 || (european.size() == 13 && letterAt5);
            ASSERT_EQ(fromEuropean.NMonth(), dayFirst ? d.NMonth() : 0) << european;
            ASSERT_EQ(fromEuropean.NYear4(), dayFirst ? d.NYear4() : 0) << european;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200000);
}

}  // namespace
