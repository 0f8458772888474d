// Text input: the word for today and the numeric, day-first and name-first forms.
//
// The text is cut into tokens in place of a working copy: each token is a span of the caller's
// text, ended by the first character of that step's delimiter set. Nothing is copied or
// allocated, and nothing is read past the terminating zero.
#include <cstddef>
#include <cstdint>

#include <datelib/date.h>
#include <datelib/detail/calendar.h>

#include "names.h"

namespace datelib {
namespace {

constexpr bool isLetter(unsigned char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only ASCII letters fold; every other byte compares as it is.
constexpr unsigned char upper(unsigned char c) noexcept {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

constexpr bool isSpace(unsigned char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Token {
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    bool present() const noexcept { return begin != nullptr; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(end - begin); }
};

class Tokenizer {
  public:
    explicit Tokenizer(const unsigned char* text) noexcept : pos_(text) {}

    // Skips the set's characters, takes the run up to the next one, and steps past the
    // delimiter that ended it; at the end of the text there is no token.
    template <std::size_t N>
    Token next(const char (&set)[N]) noexcept {
        while (*pos_ != 0 && inSet(*pos_, set)) ++pos_;
        if (*pos_ == 0) return Token{};
        Token t;
        t.begin = pos_;
        while (*pos_ != 0 && !inSet(*pos_, set)) ++pos_;
        t.end = pos_;
        if (*pos_ != 0) ++pos_;
        return t;
    }

  private:
    template <std::size_t N>
    static bool inSet(unsigned char c, const char (&set)[N]) noexcept {
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (c == static_cast<unsigned char>(set[i])) return true;
        return false;
    }

    const unsigned char* pos_;
};

// White space, one sign, digits; accumulated modulo 2^32 and cut to 16 bits. A missing token
// or one without digits reads as 0.
std::int16_t readNumber(const Token& t) noexcept {
    if (!t.present()) return 0;
    const unsigned char* p = t.begin;
    while (p != t.end && isSpace(*p)) ++p;
    bool negative = false;
    if (p != t.end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint32_t v = 0;
    for (; p != t.end && *p >= '0' && *p <= '9'; ++p)
        v = v * 10u + static_cast<std::uint32_t>(*p - '0');
    if (negative) v = 0u - v;
    return detail::wrap16(v);
}

bool equalsFolded(const unsigned char* a, std::size_t n, const char* b) noexcept {
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] == 0 || upper(a[i]) != upper(static_cast<unsigned char>(b[i]))) return false;
    return b[n] == 0;
}

// The first month whose whole name equals the token, ignoring case; 0 if none.
std::uint8_t monthByName(const Token& t) noexcept {
    if (!t.present()) return 0;
    for (int m = 0; m < 12; ++m)
        if (equalsFolded(t.begin, t.size(), Date::mname[m]))
            return static_cast<std::uint8_t>(m + 1);
    return 0;
}

// The first month whose first three letters agree with the token's first three; 0 if none.
std::uint8_t monthByPrefix(const Token& t) noexcept {
    if (!t.present() || t.size() < 3) return 0;
    for (int m = 0; m < 12; ++m) {
        const char* name = Date::mname[m];
        bool same = true;
        for (int i = 0; i < 3 && same; ++i)
            same = upper(t.begin[i]) == upper(static_cast<unsigned char>(name[i]));
        if (same) return static_cast<std::uint8_t>(m + 1);
    }
    return 0;
}

constexpr bool isDigit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }

// One digit or two, chosen without a branch: the lengths of months and days vary from text to
// text, and a mispredicted jump would cost more than the whole field. Moves `p` past them.
bool readOneOrTwoDigits(const unsigned char*& p, std::uint32_t& value) noexcept {
    const std::uint32_t d0 = static_cast<std::uint32_t>(p[0] - '0');
    if (d0 > 9) return false;
    const std::uint32_t d1 = static_cast<std::uint32_t>(p[1] - '0');  // p[0] is no terminator
    // In arithmetic, not a choice, which the compiler would turn back into a jump.
    const std::uint32_t two = d1 <= 9;
    value = d0 + two * (9 * d0 + d1);
    p += 1 + two;
    return true;
}

// The day of the day-first and name-first forms: one or two digits and then `end`, which `p`
// moves past.
bool readDay(const unsigned char*& p, unsigned char end, std::uint32_t& day) noexcept {
    return readOneOrTwoDigits(p, day) && *p++ == end;
}

// Digits to the end of the text, modulo 2^32 as readNumber accumulates them; at least one.
// Leaves `p` on the terminating zero.
bool readYearToEnd(const unsigned char*& p, std::uint32_t& year) noexcept {
    if (!isDigit(*p)) return false;
    std::uint32_t x = 0;
    do x = x * 10u + static_cast<std::uint32_t>(*p++ - '0');
    while (isDigit(*p));
    year = x;
    return *p == 0;
}

// Runs to the next space; false at the end of the text, where the word has no space after it.
bool toSpace(const unsigned char*& p) noexcept {
    while (*p != ' ')
        if (*p++ == 0) return false;
    return true;
}

// The common numeric text: a month and a day of one or two digits, each ended by "/" or "-",
// and a year of digits to the end ("7/13/1991", "3-23-93"), read in one pass to the very numbers
// the tokenizer would give. Any other text (a longer number, a space, a sign, a doubled
// separator, an era word) returns false and takes the general road, and so does one of exactly
// 20 characters, which is read as day-first.
bool readPlainNumeric(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    for (int k = 0; k < 2; ++k) {
        if (!readOneOrTwoDigits(p, v[k]) || (*p != '/' && *p != '-')) return false;
        ++p;
    }
    return readYearToEnd(p, v[2]) && p - s != 20;
}

// The month whose first three letters a word's first three characters are, ignoring case: the
// slot of the shared name table that those three bytes hash to; 0 if none. The caller makes
// sure the three bytes are there.
const detail::NameSlot* monthSlot(const unsigned char* word) noexcept {
    const std::uint32_t key = detail::key3(reinterpret_cast<const char*>(word));
    const detail::NameSlot& s = detail::kNames.slot[detail::slotOf(key)];
    return s.key == key && !s.weekday ? &s : nullptr;
}

// The month whose whole name the word [word, word + n) is, ignoring case; 0 if none.
std::uint8_t monthNamed(const unsigned char* word, std::size_t n) noexcept {
    const detail::NameSlot* s = monthSlot(word);
    if (s == nullptr || n != s->length) return 0;
    for (std::size_t k = 3; k < n; ++k)  // a name's letters after its first are lower case
        if ((word[k] | 0x20) != static_cast<unsigned char>(s->name[k])) return 0;
    return s->number;
}

// The common name-first text, "Tue, Mar 23, 1993" or "Tuesday, March 23, 1993": a word, one
// space, a month word of three characters or more, one space, a day of one or two digits and a
// comma, one space, and a year of digits to the end. Read in one pass to the numbers the
// tokenizer would give; v[0] is 0 when the month word names no month. Any other text (doubled
// spaces, an era word, a longer day) returns false and takes the general road.
bool readPlainNameFirst(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    if (!toSpace(p)) return false;  // the weekday word, never read
    const unsigned char* word = ++p;
    if (!toSpace(p) || p - word < 3) return false;
    const detail::NameSlot* month = monthSlot(word);
    v[0] = month != nullptr ? month->number : 0;
    ++p;
    if (!readDay(p, ',', v[1]) || *p++ != ' ') return false;
    return readYearToEnd(p, v[2]);
}

// The common day-first text, "23 March 1993": a day of one or two digits, one space, a month
// name, one space and a year of digits to the end, 13 characters in all with a letter in sixth
// place, the one length at which a text without an era reads as day-first. v[1] is 0 when the
// name is no month's whole name. Any other text returns false and takes the general road.
bool readPlainDayFirst(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    if (!readDay(p, ' ', v[0])) return false;
    const unsigned char* name = p;
    if (!toSpace(p) || p - name < 3) return false;
    v[1] = monthNamed(name, static_cast<std::size_t>(p - name));
    ++p;
    return readYearToEnd(p, v[2]) && p - s == 13 && isLetter(s[5]);
}

bool isToday(const unsigned char* s) noexcept {
    constexpr char word[] = "TODAY";
    for (std::size_t i = 0; i < sizeof word; ++i)  // the terminators must meet too
        if (upper(s[i]) != static_cast<unsigned char>(word[i])) return false;
    return true;
}

}  // namespace

Date::Date(const char* text) noexcept : julian(0), year(0), month(0), day(0), wday(0) {
    if (text != nullptr) {
        const auto* s = reinterpret_cast<const unsigned char*>(text);
        std::uint32_t plain[3];
        bool named = true;  // false when a month word or name matched nothing
        if (readPlainNumeric(s, plain)) {
            month = detail::low8(plain[0]);
            day = detail::low8(plain[1]);
            year = detail::wrap16(plain[2]);
        } else if (isLetter(s[0]) ? readPlainNameFirst(s, plain) : readPlainDayFirst(s, plain)) {
            const bool dayFirst = !isLetter(s[0]);
            month = detail::low8(plain[dayFirst ? 1 : 0]);
            day = detail::low8(plain[dayFirst ? 0 : 1]);
            year = detail::wrap16(plain[2]);
            named = month != 0;
        } else if (isToday(s)) {
            // Taken as the clock reports it, without validation, as Set() takes it.
            *this = Date(today());
            return;
        } else {
            std::size_t n = 0;
            while (s[n] != 0) ++n;
            Tokenizer tok(s);
            // The form is chosen by the first character and the exact length alone.
            if (isLetter(s[0])) {
                tok.next(" ");  // the weekday word is never read
                month = monthByPrefix(tok.next(" "));
                named = month != 0;
                day = detail::low8(readNumber(tok.next(",")));
                year = readNumber(tok.next(" "));
            } else if (n == 20 || (n == 13 && isLetter(s[5]))) {
                day = detail::low8(readNumber(tok.next(" ")));
                month = monthByName(tok.next(" "));
                named = month != 0;
                year = readNumber(tok.next(" "));
            } else {
                month = detail::low8(readNumber(tok.next("/-")));
                day = detail::low8(readNumber(tok.next("/-")));
                year = readNumber(tok.next(" "));
            }
            // Anything but full stops after the year is an era word, and makes it negative.
            if (tok.next(".").present()) year = detail::wrap16(-static_cast<int>(year));
        }
        // DaysInMonth is 0 for a month outside 1 to 12, so this also rejects such months.
        if (!named || day == 0 || day > DaysInMonth()) {
            month = 0;
            day = 0;
            year = 0;
        }
    }
    mdy_to_julian();
}

}  // namespace datelib
