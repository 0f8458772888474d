// The integer conversions against their double-precision definition on a sample of the domain
// (the whole domain is swept by tests/exhaustive/equivalence_test.cpp), the one-pass reading of
// plain numeric texts against the token-by-token reading of the same text, and the formatter,
// which writes names and digits in whole words, against printf.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "probe.h"
#include "reference_calendar.h"
#include "reference_format.h"
#include "today_fixture.h"

namespace {

using datelib::testing::Probe;

// Counts where a rule changes hands, with some days on either side: the epoch, 1 B.C.E. to 1
// C.E., the reform, the end of the record's range, the end of the fast paths (2^28) and the day
// they count back from, 2^30, the sign of the 32-bit count (2^31) and its top.
std::vector<std::uint32_t> edgeCounts() {
    const std::int64_t edges[] = {0,         1721058,    1721422,    1721423,    2299159,
                                  2299160,   2440587,    13689324,   268435456,  270101307,
                                  270106816, 1073741824, 2147438064, 2147483648, 4294967295};
    std::vector<std::uint32_t> out;
    for (std::int64_t e : edges)
        for (std::int64_t d = -400; d <= 400; ++d) {
            const std::int64_t c = e + d;
            if (c >= 0 && c <= 4294967295) out.push_back(static_cast<std::uint32_t>(c));
        }
    return out;
}

TEST(Equivalence, CountsGiveTheDefinedFieldsOnASample) {
    std::vector<std::uint32_t> counts = edgeCounts();
    for (std::uint64_t c = 0; c < (std::uint64_t{1} << 32); c += 65521)
        counts.push_back(static_cast<std::uint32_t>(c));
    for (std::uint32_t c = 0; c <= 13689324; c += 97) counts.push_back(c);
    int failures = 0;
    for (std::uint32_t j : counts) {
        const datelib::Date d(static_cast<long>(static_cast<std::int32_t>(j)));
        const datelib::reference::Fields f = datelib::reference::julian_to_mdy(j);
        const bool same = d.NMonth() == f.month && d.Day() == f.day && d.NYear4() == f.year &&
                          d.NDOW() == datelib::reference::julian_to_wday(j);
        if (!same && ++failures <= 5)
            ADD_FAILURE() << "count " << j << ": " << d.NMonth() << "/" << d.Day() << "/"
                          << d.NYear4() << " weekday " << d.NDOW() << ", defined " << int{f.month}
                          << "/" << int{f.day} << "/" << f.year;
    }
    EXPECT_EQ(failures, 0);
}

TEST(Equivalence, FieldsCountAsDefinedOnASample) {
    // Every month and day in the years around the rules; a lattice elsewhere.
    std::vector<int> years;
    for (int y :
         {-32768, -32767, -4714, -4713, -4712, -5,   -4,   -3,   -2,   -1,   0,    1,     2,    3,
          4,      1579,   1580,  1581,  1582,  1583, 1584, 1600, 1700, 1900, 2000, 32766, 32767})
        years.push_back(y);
    const std::size_t dense = years.size();
    for (int y = -32768; y <= 32767; y += 37) years.push_back(y);
    int failures = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int step = i < dense ? 1 : 7;
        const auto y = static_cast<std::int16_t>(years[i]);
        for (int m = 0; m < 256; m += step) {
            for (int d = i < dense ? 0 : m % 7; d < 256; d += step) {
                const Probe p(m, d, y);
                const std::uint32_t want = datelib::reference::mdy_to_julian(
                    static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d), y);
                const bool same =
                    p.count() == want && p.NDOW() == datelib::reference::julian_to_wday(want);
                if (!same && ++failures <= 5)
                    ADD_FAILURE() << m << "/" << d << "/" << y << ": count " << p.count()
                                  << ", defined " << want;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The count of 0/0/0, which every text that names no valid date gets.
constexpr long kInvalidCount = 1721026;

// Month and day as the texts write them: one digit, or two with a leading zero allowed.
std::vector<std::string> smallNumbers() {
    std::vector<std::string> out;
    for (int v = 0; v < 10; ++v) out.push_back(std::to_string(v));
    for (int v = 0; v < 100; ++v) {
        char text[3];
        std::snprintf(text, sizeof text, "%02d", v);
        out.emplace_back(text);
    }
    return out;
}

// Plain numeric texts ("7/13/1991", "08-01-1991") are read in one pass; the same text with a
// full stop after it ("7/13/1991.") is read token by token and must give the same date, as must
// the fields the text names, checked by the month-day-year constructor.
TEST(Equivalence, PlainNumericTextsReadAsTheirTokenizedForm) {
    const std::vector<std::string> small = smallNumbers();
    const std::vector<std::string> years = {
        "0",     "00",    "5",     "93",         "0093",       "1500",       "1582",  "1900",
        "1991",  "1992",  "2000",  "9999",       "10000",      "32767",      "32768", "65535",
        "65536", "70000", "99999", "4294967295", "4294967296", "12345678901"};
    const char* const seps[] = {"//", "--", "/-", "-/"};
    int failures = 0;
    auto check = [&](const std::string& text, bool compareTokenized) {
        const datelib::Date fast(text.c_str());
        if (compareTokenized) {
            const datelib::Date tokenized((text + ".").c_str());
            if (fast.NMonth() != tokenized.NMonth() || fast.Day() != tokenized.Day() ||
                fast.NYear4() != tokenized.NYear4() || fast.julDate() != tokenized.julDate() ||
                fast.NDOW() != tokenized.NDOW()) {
                if (++failures <= 5)
                    ADD_FAILURE() << '"' << text << "\" reads " << fast.NMonth() << "/"
                                  << fast.Day() << "/" << fast.NYear4() << ", token by token "
                                  << tokenized.NMonth() << "/" << tokenized.Day() << "/"
                                  << tokenized.NYear4();
            }
        }
        return fast;
    };
    for (const std::string& m : small)
        for (const std::string& d : small)
            for (const char* s : seps)
                for (const std::string& y : years) {
                    const std::string text = m + s[0] + d + s[1] + y;
                    const datelib::Date fast = check(text, text.size() + 1 != 20);
                    // The numbers the text names, cut as the reader cuts them.
                    const int month = std::stoi(m);
                    const int day = std::stoi(d);
                    const auto year = static_cast<std::int16_t>(std::stoull(y));
                    // The reader's validation, from the calendar's rules.
                    const bool valid = datelib::testing::walkHasDay(month, day, year);
                    const long want =
                        valid ? datelib::Date(month, day, year).julDate() : kInvalidCount;
                    if ((fast.julDate() != want || (valid && fast.NYear4() != year)) &&
                        ++failures <= 5)
                        ADD_FAILURE() << '"' << text << "\" counts to " << fast.julDate()
                                      << ", expected " << want;
                }
    EXPECT_EQ(failures, 0);
}

// The length rule comes before the form: a 20-character text that does not begin with a letter
// is day-first, so a plain numeric text of that length reads as no date at all.
TEST(Equivalence, PlainNumericTextOfTwentyCharactersIsDayFirst) {
    const datelib::Date nineteen("1/1/000000000001991");
    const datelib::Date twenty("1/1/0000000000001991");
    const datelib::Date twentyOne("1/1/00000000000001991");
    EXPECT_EQ(nineteen.NYear4(), 1991);
    EXPECT_EQ(twenty.NMonth(), 0);
    EXPECT_EQ(twenty.NYear4(), 0);
    EXPECT_EQ(twentyOne.NYear4(), 1991);
}

TEST(Equivalence, FormattedTextsArePrintfsAndLeaveTheRestOfCbufZero) {
    datelib::testing::DisplayStateGuard guard;
    std::vector<int> years = {-32768, -32767, -10000, -1000, -100,  -99,  -10, -9,
                              -1,     0,      1,      9,     10,    99,   100, 999,
                              1000,   1899,   1900,   9999,  10000, 32767};
    for (int y = -2100; y <= 2100; y += 7) years.push_back(y);
    int failures = 0;
    for (int options : {0, datelib::SUPPRESS_CENTURY, datelib::ABBREVIATE,
                        datelib::SUPPRESS_CENTURY | datelib::ABBREVIATE}) {
        datelib::Date::DisplayOptions = static_cast<std::uint8_t>(options);
        for (int y : years)
            for (int m = 0; m <= 13; ++m)
                for (int day : {0, 1, 9, 10, 31, 99, 100, 255}) {
                    const datelib::Date d(m, day, y);
                    for (int format = -1; format <= 5; ++format) {
                        const std::string want =
                            datelib::reference::format(d.NMonth(), d.Day(), d.NYear4(), d.NDOW(),
                                                       format, static_cast<unsigned>(options));
                        const char* got = d.formatDate(format);
                        bool clear = true;
                        for (std::size_t i = want.size(); i < sizeof datelib::Date::cbuf; ++i)
                            clear = clear && got[i] == 0;
                        if ((want != got || !clear) && ++failures <= 5)
                            ADD_FAILURE()
                                << m << "/" << day << "/" << y << " format " << format
                                << " options " << options << ": \"" << got << "\", printf \""
                                << want << "\"" << (clear ? "" : " and bytes after it");
                    }
                }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
