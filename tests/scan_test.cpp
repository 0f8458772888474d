// The scanner the text readers share: names in each form, a calendar's own list of labels, the
// digit runs and the bounded cursor. Its readers are tested whole in parse_test.cpp and
// checked_parse_test.cpp; these are the rules another reader built on it relies on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "scan.h"

namespace {

namespace scan = datelib::detail::scan;
using scan::NameForm;

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

struct NameCase {
    std::string_view word;
    NameForm form;
    unsigned month;    // 0: no month
    unsigned weekday;  // 0: no weekday (1 = Sunday)
};

constexpr NameCase kNames[] = {
    {"July", NameForm::whole, 7, 0},
    {"jULY", NameForm::whole, 7, 0},
    {"Jul", NameForm::whole, 0, 0},
    {"Jul", NameForm::wholeOrThree, 7, 0},
    {"Juli", NameForm::wholeOrThree, 0, 0},
    {"Julius", NameForm::firstThreeOnly, 7, 0},
    {"Ju", NameForm::firstThreeOnly, 0, 0},
    {"Sept", NameForm::wholeOrThree, 0, 0},
    {"SEPTEMBER", NameForm::wholeOrThree, 9, 0},
    {"Sat", NameForm::wholeOrThree, 0, 7},
    {"saturday", NameForm::whole, 0, 7},
    {"Mon", NameForm::wholeOrThree, 0, 2},
    {"Mar", NameForm::wholeOrThree, 3, 0},
    {"J@n", NameForm::wholeOrThree, 0, 0},  // only letters fold: '@' | 0x20 is '`', not 'a'
    {"May", NameForm::whole, 5, 0},
    {"Jan\xe9", NameForm::firstThreeOnly, 1, 0},
};

TEST(Scan, NamesInEachForm) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.word);
        const datelib::detail::NameSlot* s = scan::findName(bytes(c.word), c.word.size(), c.form);
        EXPECT_EQ(scan::findMonth(bytes(c.word), c.word.size(), c.form), c.month);
        const unsigned weekday = s != nullptr && s->weekday ? s->number : 0;
        EXPECT_EQ(weekday, c.weekday);
    }
}

TEST(Scan, ACalendarsOwnLabels) {
    constexpr std::array<std::string_view, 4> kLabels = {"Tishrei", "Heshvan", "Adar", "Adar II"};
    struct Case {
        std::string_view word;
        NameForm form;
        std::size_t index;  // kLabels.size(): none
    };
    constexpr Case kCases[] = {
        {"tishrei", NameForm::whole, 0},
        {"TISH", NameForm::whole, 4},
        {"Hes", NameForm::wholeOrThree, 1},
        {"Hesh", NameForm::wholeOrThree, 4},
        {"Heshv", NameForm::firstThreeOnly, 1},
        {"Adar", NameForm::wholeOrThree, 2},
        {"adar ii", NameForm::whole, 3},
        {"Ad", NameForm::firstThreeOnly, 4},
        {"", NameForm::whole, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(scan::findIn(bytes(c.word), c.word.size(), kLabels, c.form), c.index);
    }
}

TEST(Scan, DigitRuns) {
    std::uint32_t v = 0;
    // One or two digits, the second read only when the first is one; both forms alike.
    for (const auto read : {scan::oneOrTwoDigits, scan::oneOrTwoDigitsNoJump}) {
        EXPECT_EQ(read(bytes("7/"), v), 1u);
        EXPECT_EQ(v, 7u);
        EXPECT_EQ(read(bytes("123"), v), 2u);
        EXPECT_EQ(v, 12u);
        EXPECT_EQ(read(bytes("09,"), v), 2u);
        EXPECT_EQ(v, 9u);
        EXPECT_EQ(read(bytes("x1"), v), 0u);
    }

    // Held at the cap, so that leading zeros count nothing and no run wraps.
    constexpr std::string_view kLong = "0000000000001991x";
    const unsigned char* end = scan::digitsCapped(bytes(kLong), bytes(kLong) + kLong.size(), v, 99);
    EXPECT_EQ(end - bytes(kLong), 16);
    EXPECT_EQ(v, 99u);
    scan::digitsCapped(bytes(kLong), bytes(kLong) + 14, v, 99999);
    EXPECT_EQ(v, 19u);

    // At most `most` digits; a run that goes on is cut, not refused.
    constexpr std::string_view kYear = "123456";
    EXPECT_EQ(scan::digitsUpTo(bytes(kYear), 0, kYear.size(), 5, v), 5u);
    EXPECT_EQ(v, 12345u);
    EXPECT_TRUE(scan::allDigits(bytes(kYear), bytes(kYear) + 6, v));
    EXPECT_EQ(v, 123456u);
    EXPECT_FALSE(scan::allDigits(bytes("12a4"), bytes("12a4") + 4, v));

    // Modulo 2^32, to the terminator.
    EXPECT_EQ(*scan::digitsModulo(bytes("4294967297"), v), 0);
    EXPECT_EQ(v, 1u);
}

// The ISO digits are checked all at once, so a byte just outside '0' to '9' in one place could
// pass for a digit by a carry from its neighbour: every byte value in every one of the ten
// places, the others those of a real date, held against the byte-by-byte reading.
TEST(Scan, IsoDigitsEveryByteInEveryPlace) {
    const auto expected = [](const unsigned char* p, std::uint32_t(&f)[3]) {
        for (int i = 0; i < 10; ++i)
            if (i == 4 || i == 7 ? p[i] != '-' : !scan::isDigit(p[i])) return false;
        const auto n = [p](int i, int k) {
            std::uint32_t v = 0;
            for (int j = i; j < i + k; ++j) v = v * 10 + static_cast<std::uint32_t>(p[j] - '0');
            return v;
        };
        f[0] = n(0, 4), f[1] = n(5, 2), f[2] = n(8, 2);
        return true;
    };
    for (const std::string_view base : {"1991-07-13", "9999-99-99", "0000-00-00"}) {
        for (int place = 0; place < 10; ++place) {
            for (int b = 0; b < 256; ++b) {
                unsigned char text[10];
                for (int i = 0; i < 10; ++i) text[i] = static_cast<unsigned char>(base[i]);
                text[place] = static_cast<unsigned char>(b);
                std::uint32_t want[3] = {}, got[3] = {};
                const bool ok = expected(text, want);
                SCOPED_TRACE(testing::Message() << base << " with byte " << b << " at " << place);
                ASSERT_EQ(scan::isoDigits(text, got[0], got[1], got[2]), ok);
                if (ok) {
                    EXPECT_EQ(got[0], want[0]);
                    EXPECT_EQ(got[1], want[1]);
                    EXPECT_EQ(got[2], want[2]);
                }
            }
        }
    }
}

TEST(Scan, TheCursorReadsNothingPastItsEnd) {
    // "12" inside a longer text: the cursor ends after the '1'.
    constexpr std::string_view kText = "X12 Jul";
    scan::Scanner r(bytes(kText), 1, 2);
    std::uint32_t v = 0;
    EXPECT_TRUE(r.small(v));
    EXPECT_EQ(v, 1u);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.take('2'));

    scan::Scanner three(bytes("123"), 0, 3);
    EXPECT_FALSE(three.small(v));  // no third digit in a month or day
    EXPECT_EQ(three.pos(), 0u);

    scan::Scanner named(bytes(kText), 4, 7);
    const datelib::detail::NameSlot* s = named.name(NameForm::wholeOrThree);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number, 7);
    EXPECT_TRUE(named.atEnd());
}

TEST(Scan, EraWords) {
    struct Case {
        std::string_view word;
        scan::Era era;
    };
    constexpr Case kCases[] = {
        {"B.C.E.", scan::Era::bce}, {"bce", scan::Era::bce},   {"b.c.", scan::Era::bce},
        {"BC", scan::Era::bce},     {"C.E.", scan::Era::ce},   {"ad", scan::Era::ce},
        {"A.D", scan::Era::none},   {"BCE.", scan::Era::none}, {"", scan::Era::none},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(scan::eraOf(bytes(c.word), c.word.size()), c.era);
    }
}

}  // namespace
