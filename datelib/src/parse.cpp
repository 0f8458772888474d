// Text input: the word for today and the numeric, day-first and name-first forms.
//
// The text is cut into tokens in place of a working copy: each token is a span of the caller's
// text, ended by the first character of that step's delimiter set. Nothing is copied or
// allocated, and nothing is read past the terminating zero.
#include <cstddef>
#include <cstdint>

#include <datelib/date.h>
#include <datelib/detail/calendar.h>

#include "scan.h"

namespace datelib {
namespace {

namespace scan = detail::scan;
using scan::isDigit;
using scan::isLetter;
using scan::NameForm;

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
// or one without digits reads as 0. (No delimiter is a digit, so the digits end in the token.)
std::int16_t readNumber(const Token& t) noexcept {
    if (!t.present()) return 0;
    const unsigned char* p = t.begin;
    while (p != t.end && scan::isSpace(*p)) ++p;
    bool negative = false;
    if (p != t.end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint32_t v = 0;
    scan::digitsModulo(p, v);
    if (negative) v = 0u - v;
    return detail::wrap16(v);
}

// The month a token names: its whole name, or (name-first) any word that begins with the first
// three letters of one; 0 if none.
std::uint8_t monthOf(const Token& t, NameForm form) noexcept {
    if (!t.present()) return 0;
    return static_cast<std::uint8_t>(scan::findMonth(t.begin, t.size(), form));
}

// A month or day of one digit or two; moves `p` past them.
bool readOneOrTwoDigits(const unsigned char*& p, std::uint32_t& value) noexcept {
    const std::size_t n = scan::oneOrTwoDigits(p, value);  // p[0] is no terminator if a digit
    p += n;
    return n != 0;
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
    p = scan::digitsModulo(p, year);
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
// separator, an era word) returns false and takes the slow path, and so does one of exactly
// 20 characters, which is read as day-first.
bool readPlainNumeric(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    for (int k = 0; k < 2; ++k) {
        if (!readOneOrTwoDigits(p, v[k]) || (*p != '/' && *p != '-')) return false;
        ++p;
    }
    return readYearToEnd(p, v[2]) && p - s != 20;
}

// The common name-first text, "Tue, Mar 23, 1993" or "Tuesday, March 23, 1993": a word, one
// space, a month word of three characters or more, one space, a day of one or two digits and a
// comma, one space, and a year of digits to the end. Read in one pass to the numbers the
// tokenizer would give; v[0] is 0 when the month word names no month. Any other text (doubled
// spaces, an era word, a longer day) returns false and takes the slow path.
bool readPlainNameFirst(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    if (!toSpace(p)) return false;  // the weekday word, never read
    const unsigned char* word = ++p;
    if (!toSpace(p) || p - word < 3) return false;
    v[0] = scan::findMonth(word, static_cast<std::size_t>(p - word), NameForm::firstThreeOnly);
    ++p;
    const std::size_t dayDigits = scan::oneOrTwoDigitsNoJump(p, v[1]);
    p += dayDigits;
    if (dayDigits == 0 || *p++ != ',' || *p++ != ' ') return false;
    return readYearToEnd(p, v[2]);
}

// The common day-first text, "23 March 1993": a day of one or two digits, one space, a month
// name, one space and a year of digits to the end, 13 characters in all with a letter in sixth
// place, the one length at which a text without an era reads as day-first. v[1] is 0 when the
// name is no month's whole name. Any other text returns false and takes the slow path.
bool readPlainDayFirst(const unsigned char* s, std::uint32_t (&v)[3]) noexcept {
    const unsigned char* p = s;
    if (!readDay(p, ' ', v[0])) return false;
    const unsigned char* name = p;
    if (!toSpace(p) || p - name < 3) return false;
    v[1] = scan::findMonth(name, static_cast<std::size_t>(p - name), NameForm::whole);
    ++p;
    return readYearToEnd(p, v[2]) && p - s == 13 && isLetter(s[5]);
}

bool isToday(const unsigned char* s) noexcept {
    constexpr char word[] = "today";
    for (std::size_t i = 0; i < sizeof word; ++i)  // the terminators must meet too
        if (scan::lower(s[i]) != static_cast<unsigned char>(word[i])) return false;
    return true;
}

// Month, day and year as a text gives them, unchecked; `named` is false when a month word or
// name matched nothing.
struct Written {
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::int16_t year = 0;
    bool named = true;
};

// The fast paths: the common text of each form in one pass; false for any other text.
bool readPlain(const unsigned char* s, Written& w) noexcept {
    std::uint32_t v[3];
    if (readPlainNumeric(s, v)) {
        w = Written{detail::low8(v[0]), detail::low8(v[1]), detail::wrap16(v[2]), true};
        return true;
    }
    const bool dayFirst = !isLetter(s[0]);
    if (!(dayFirst ? readPlainDayFirst(s, v) : readPlainNameFirst(s, v))) return false;
    w.month = detail::low8(v[dayFirst ? 1 : 0]);
    w.day = detail::low8(v[dayFirst ? 0 : 1]);
    w.year = detail::wrap16(v[2]);
    w.named = w.month != 0;
    return true;
}

// The slow path: the text cut into tokens, its form chosen by the first character and the exact
// length alone.
Written readTokens(const unsigned char* s) noexcept {
    std::size_t n = 0;
    while (s[n] != 0) ++n;
    Tokenizer tok(s);
    Written w;
    if (isLetter(s[0])) {
        tok.next(" ");  // the weekday word is never read
        w.month = monthOf(tok.next(" "), NameForm::firstThreeOnly);
        w.named = w.month != 0;
        w.day = detail::low8(readNumber(tok.next(",")));
        w.year = readNumber(tok.next(" "));
    } else if (n == 20 || (n == 13 && isLetter(s[5]))) {
        w.day = detail::low8(readNumber(tok.next(" ")));
        w.month = monthOf(tok.next(" "), NameForm::whole);
        w.named = w.month != 0;
        w.year = readNumber(tok.next(" "));
    } else {
        w.month = detail::low8(readNumber(tok.next("/-")));
        w.day = detail::low8(readNumber(tok.next("/-")));
        w.year = readNumber(tok.next(" "));
    }
    // Anything but full stops after the year is an era word, and makes it negative.
    if (tok.next(".").present()) w.year = detail::wrap16(-static_cast<int>(w.year));
    return w;
}

}  // namespace

Date::Date(const char* text) noexcept : julian(0), year(0), month(0), day(0), wday(0) {
    if (text != nullptr) {
        const auto* s = reinterpret_cast<const unsigned char*>(text);
        Written w;
        if (!readPlain(s, w)) {
            if (isToday(s)) {
                // Taken as the clock reports it, without validation, as Set() takes it.
                *this = Date(today());
                return;
            }
            w = readTokens(s);
        }
        month = w.month;
        day = w.day;
        year = w.year;
        // DaysInMonth is 0 for a month outside 1 to 12, so this also rejects such months.
        if (!w.named || day == 0 || day > DaysInMonth()) {
            month = 0;
            day = 0;
            year = 0;
        }
    }
    mdy_to_julian();
}

}  // namespace datelib
