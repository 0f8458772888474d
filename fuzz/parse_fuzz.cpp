// Arbitrary bytes as a text: the date read from it must be the invalid date or a real day, its
// count that of its fields, the same as a plain reading of the text (a working copy cut by a
// strtok-like tokenizer) gives, and every format of it must fit cbuf.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "check.h"
#include "reference_calendar.h"
#include "reference_format.h"

namespace {

namespace reference = datelib::reference;
using datelib::Date;
using datelib::detail::low8;
using datelib::detail::wrap16;
using datelib::testing::terminatedLength;
using datelib::testing::walkHasDay;

// Today is fixed, and a real day, so that the word for today keeps the same invariants.
datelib::dosdate_t fixedToday() noexcept { return datelib::dosdate_t{13, 7, 1991, 6}; }

bool letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
unsigned char upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

// strtok over a working copy, each step with its own delimiter set.
class Cutter {
  public:
    explicit Cutter(std::string text) : copy_(std::move(text)) { copy_.push_back('\0'); }
    // nullptr for a missing token.
    const char* next(const char* set) {
        while (copy_[pos_] != 0 && std::strchr(set, copy_[pos_]) != nullptr) ++pos_;
        if (copy_[pos_] == 0) return nullptr;
        const std::size_t start = pos_;
        while (copy_[pos_] != 0 && std::strchr(set, copy_[pos_]) == nullptr) ++pos_;
        if (copy_[pos_] != 0) copy_[pos_++] = 0;
        return &copy_[start];
    }

  private:
    std::string copy_;
    std::size_t pos_ = 0;
};

int number(const char* token) {
    if (token == nullptr) return 0;
    const char* p = token;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
    bool minus = false;
    if (*p == '+' || *p == '-') minus = *p++ == '-';
    std::uint32_t v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + static_cast<std::uint32_t>(*p++ - '0');
    if (minus) v = 0 - v;
    return wrap16(v);
}

bool sameFolded(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (upper(static_cast<unsigned char>(a[i])) != upper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

reference::Fields readPlainly(const std::string& text) {
    if (text.size() == 5 && sameFolded(text.c_str(), "TODAY", 5)) {
        const datelib::dosdate_t t = fixedToday();
        return {static_cast<std::int16_t>(t.year), t.month, t.day};
    }
    Cutter cut(text);
    const auto n = text.size();
    int month = 0;
    int day = 0;
    int year = 0;
    bool named = true;
    if (n > 0 && letter(static_cast<unsigned char>(text[0]))) {
        cut.next(" ");
        const char* word = cut.next(" ");
        month = 0;
        if (word != nullptr && std::strlen(word) >= 3)
            for (int m = 0; m < 12 && month == 0; ++m)
                if (sameFolded(word, reference::kMonths[m], 3)) month = m + 1;
        named = month != 0;
        day = low8(number(cut.next(",")));
        year = number(cut.next(" "));
    } else if (n == 20 || (n == 13 && letter(static_cast<unsigned char>(text[5])))) {
        day = low8(number(cut.next(" ")));
        const char* name = cut.next(" ");
        if (name != nullptr)
            for (int m = 0; m < 12 && month == 0; ++m)
                if (std::strlen(name) == std::strlen(reference::kMonths[m]) &&
                    sameFolded(name, reference::kMonths[m], std::strlen(name)))
                    month = m + 1;
        named = month != 0;
        year = number(cut.next(" "));
    } else {
        month = low8(number(cut.next("/-")));
        day = low8(number(cut.next("/-")));
        year = number(cut.next(" "));
    }
    if (cut.next(".") != nullptr) year = wrap16(-year);
    if (!named || !walkHasDay(month, day, year)) return {0, 0, 0};
    return {wrap16(year), low8(month), low8(day)};
}

void checkFormats(const Date& d) {
    static const int kCodes[] = {0, 1, 2, 3, 4, 5, -1, 32767};
    for (unsigned options : {0u, 2u, 4u, 6u}) {
        Date::DisplayOptions = static_cast<std::uint8_t>(options);
        for (int code : kCodes) {
            const char* text = d.formatDate(code);
            const std::size_t n = terminatedLength(text);
            FUZZ_CHECK(n <= 39);
            FUZZ_CHECK(reference::format(d.NMonth(), d.Day(), d.NYear4(), d.NDOW(), code,
                                         options) == text);
        }
    }
    Date::DisplayOptions = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    datelib::setTodaySource(&fixedToday);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A block of exactly the text and its NUL, so that a read past the NUL is a heap overflow.
    std::vector<char> block(data, data + size);
    block.push_back('\0');
    const std::string text(block.data());

    const Date d(block.data());
    const int month = d.NMonth();
    const int day = d.Day();
    const int year = d.NYear4();
    FUZZ_CHECK((month == 0 && day == 0 && year == 0) || walkHasDay(month, day, year));
    const Date fields(month, day, year);
    FUZZ_CHECK(d.julDate() == fields.julDate());
    FUZZ_CHECK(d.NDOW() == fields.NDOW());
    FUZZ_CHECK(static_cast<std::uint32_t>(d.julDate()) ==
               reference::mdy_to_julian_wrapped(month, day, year));

    const reference::Fields plain = readPlainly(text);
    FUZZ_CHECK(month == plain.month);
    FUZZ_CHECK(day == plain.day);
    FUZZ_CHECK(year == plain.year);

    checkFormats(d);
    return 0;
}
