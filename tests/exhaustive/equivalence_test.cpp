// The integer conversions against their double-precision definition, over the whole domain: every
// month 0-255 x day 0-255 x year -32768..32767 to a count, and every one of the 2^32 counts to
// month, day, year and weekday. Each case goes through the class itself, so whatever fast path
// the library takes is the one held to the definition. Then the one-pass reading of plain
// numeric texts against the token-by-token reading, for every month and day written with one or
// two digits, both separators, and every year from 0 to 9999; the one-pass name-first reading the
// same way, and the one-pass day-first reading against the rule itself.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "parallel_sweep.h"
#include "reference_calendar.h"

namespace {

using datelib::testing::Findings;
using datelib::testing::parallelChunks;
using datelib::testing::Probe;

TEST(Equivalence, EveryMonthDayYearCountsAsTheDefinitionSays) {
    Findings bad;
    parallelChunks(0, 65536, 1, [&](std::int64_t task, std::int64_t) {
        const auto year = static_cast<std::int16_t>(task - 32768);
        for (int month = 0; month < 256; ++month) {
            for (int day = 0; day < 256; ++day) {
                const Probe p(month, day, year);
                const auto m = static_cast<std::uint8_t>(month);
                const auto d = static_cast<std::uint8_t>(day);
                const std::uint32_t want = datelib::reference::mdy_to_julian(m, d, year);
                const bool same = p.count() == want &&
                                  p.w() == datelib::reference::julian_to_wday(want) && p.m() == m &&
                                  p.d() == d && p.y() == year;
                if (!same)
                    bad.addf("fields count as defined",
                             "%d/%d/%d: count %u weekday %d, defined %u weekday %d", month, day,
                             year, p.count(), p.w(), want,
                             datelib::reference::julian_to_wday(want));
            }
        }
    });
    EXPECT_EQ(bad.total(), 0u) << bad.report();
}

TEST(Equivalence, EveryCountGivesTheDefinedFieldsAndWeekday) {
    constexpr std::int64_t kChunk = std::int64_t{1} << 20;
    Findings bad;
    parallelChunks(0, std::int64_t{1} << 32, kChunk, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t c = first; c < last; ++c) {
            const auto j = static_cast<std::uint32_t>(c);
            const Probe p(static_cast<long>(static_cast<std::int32_t>(j)));
            const datelib::reference::Fields f = datelib::reference::julian_to_mdy(j);
            const std::uint8_t w = datelib::reference::julian_to_wday(j);
            const bool same = p.count() == j && p.y() == f.year && p.m() == f.month &&
                              p.d() == f.day && p.w() == w;
            if (!same)
                bad.addf("counts give the defined fields",
                         "count %u: %d/%d/%d weekday %d, defined %d/%d/%d weekday %d", j, p.m(),
                         p.d(), p.y(), p.w(), f.month, f.day, f.year, w);
        }
    });
    EXPECT_EQ(bad.total(), 0u) << bad.report();
}

TEST(Equivalence, EveryPlainNumericTextReadsAsItsTokenizedForm) {
    // "7", "07", "13": every month and day as one digit or as two.
    std::vector<std::string> small;
    for (int v = 0; v < 10; ++v) small.push_back(std::string(1, static_cast<char>('0' + v)));
    for (int v = 0; v < 100; ++v)
        small.push_back({static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)});
    Findings bad;
    parallelChunks(0, 10000, 1, [&](std::int64_t year, std::int64_t) {
        const std::string y = std::to_string(year);
        char text[32];
        for (const std::string& m : small) {
            for (const std::string& d : small) {
                for (const char* seps : {"//", "--", "/-", "-/"}) {
                    // m sep d sep y, then the same with a full stop, which only the tokenizer
                    // reads.
                    std::size_t n = 0;
                    for (char c : m) text[n++] = c;
                    text[n++] = seps[0];
                    for (char c : d) text[n++] = c;
                    text[n++] = seps[1];
                    for (char c : y) text[n++] = c;
                    text[n] = '.';
                    text[n + 1] = 0;
                    const Probe tokenized(text);
                    text[n] = 0;
                    const Probe plain(text);
                    const bool same = plain.count() == tokenized.count() &&
                                      plain.y() == tokenized.y() && plain.m() == tokenized.m() &&
                                      plain.d() == tokenized.d() && plain.w() == tokenized.w();
                    if (!same)
                        bad.addf("plain texts read as their tokenized form",
                                 "\"%s\" reads %d/%d/%d, token by token %d/%d/%d", text, plain.m(),
                                 plain.d(), plain.y(), tokenized.m(), tokenized.d(), tokenized.y());
                }
            }
        }
    });
    EXPECT_EQ(bad.total(), 0u) << bad.report();
}

// "0" to "9" and "00" to "39": every day a text writes, and some that no month has.
std::vector<std::string> dayTexts() {
    std::vector<std::string> out;
    for (int v = 0; v < 10; ++v) out.push_back(std::string(1, static_cast<char>('0' + v)));
    for (int v = 0; v < 40; ++v)
        out.push_back({static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)});
    return out;
}

// Each month's name (and, with `prefixes`, its first three letters alone and followed by more),
// as written, in upper case and in lower case, and words that name no month.
std::vector<std::string> monthWords(bool prefixes) {
    std::vector<std::string> out = {"Xyz", "Ma", "Sunday"};
    for (const char* name : datelib::Date::mname) {
        const std::string full = name;
        std::vector<std::string> forms = {full};
        if (prefixes) forms.insert(forms.end(), {full.substr(0, 3), full.substr(0, 3) + "zipan"});
        for (const std::string& f : forms) {
            std::string up = f, low = f;
            for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out.insert(out.end(), {f, up, low});
        }
    }
    return out;
}

TEST(Equivalence, EveryPlainNameFirstTextReadsAsItsTokenizedForm) {
    const std::vector<std::string> days = dayTexts();
    const std::vector<std::string> months = monthWords(true);
    Findings bad;
    parallelChunks(0, 10000, 1, [&](std::int64_t year, std::int64_t) {
        const std::string y = std::to_string(year);
        for (const std::string& m : months) {
            for (const std::string& d : days) {
                // A trailing full stop sends the text down the tokenizer, and changes nothing.
                std::string text = "Tue, " + m + " " + d + ", " + y + ".";
                const Probe tokenized(text.c_str());
                text.pop_back();
                const Probe plain(text.c_str());
                if (!plain.same(tokenized))
                    bad.addf("plain name-first texts read as their tokenized form",
                             "\"%s\" reads %d/%d/%d, token by token %d/%d/%d", text.c_str(),
                             plain.m(), plain.d(), plain.y(), tokenized.m(), tokenized.d(),
                             tokenized.y());
            }
        }
    });
    EXPECT_EQ(bad.total(), 0u) << bad.report();
}

// No era word can follow a 13-character day-first text, so the rule itself is the reference: a
// text of 13 characters with a letter in sixth place, a month's whole name and a day of that
// month in that year reads as that day; every other text of this shape is invalid (it is read as
// a numeric text without a separator, or names no month).
TEST(Equivalence, EveryPlainDayFirstTextReadsAsTheRuleSays) {
    const std::vector<std::string> days = dayTexts();
    const std::vector<std::string> months = monthWords(false);
    Findings bad;
    parallelChunks(0, 10000, 1, [&](std::int64_t year, std::int64_t) {
        const std::string y = std::to_string(year);
        for (const std::string& m : months) {
            int month = 0;
            for (int k = 0; k < 12; ++k) {
                const std::string name = datelib::Date::mname[k];
                bool equal = name.size() == m.size();
                for (std::size_t i = 0; equal && i < m.size(); ++i)
                    equal = std::tolower(static_cast<unsigned char>(m[i])) ==
                            std::tolower(static_cast<unsigned char>(name[i]));
                if (equal) month = k + 1;
            }
            for (const std::string& d : days) {
                const std::string text = d + " " + m + " " + y;
                const int day = std::stoi(d);
                const bool dayFirst =
                    text.size() == 13 && std::isalpha(static_cast<unsigned char>(text[5]));
                const bool valid =
                    dayFirst && month != 0 && day >= 1 &&
                    day <= datelib::testing::walkMonthLength(month, static_cast<int>(year));
                const Probe p(text.c_str());
                const bool same = valid ? p.m() == month && p.d() == day && p.y() == year
                                        : p.m() == 0 && p.d() == 0 && p.y() == 0;
                if (!same)
                    bad.addf("plain day-first texts read as the rule says",
                             "\"%s\" reads %d/%d/%d, defined %s", text.c_str(), p.m(), p.d(), p.y(),
                             valid ? "a real day" : "invalid");
            }
        }
    });
    EXPECT_EQ(bad.total(), 0u) << bad.report();
}

}  // namespace
