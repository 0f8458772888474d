// Reading GEDCOM date values: words separated by spaces, a keyword, then one or two dates, each
// checked against its calendar as it is read.
#include <datelib/gedcom.h>

#include "first_error.h"
#include "gedcom_days.h"
#include "gedcom_names.h"
#include "scan.h"

namespace datelib::gedcom {
namespace {

using detail::gedcom::kCalendarNames;
using detail::gedcom::kKeywords;

namespace scan = detail::scan;
using scan::isDigit;

// Whether a word is `name` (capitals), in any case.
constexpr bool same(std::string_view word, std::string_view name) noexcept {
    if (word.size() != name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (scan::lower(static_cast<unsigned char>(word[i])) !=
            scan::lower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

class Reader : detail::FirstError<Error> {
  public:
    explicit Reader(std::string_view s) noexcept
        : s_(s), r_(reinterpret_cast<const unsigned char*>(s.data()), 0, s.size()) {}

    ParseResult run() noexcept {
        ParseResult r;
        if (s_.empty()) return failed(Error::empty, 0);
        readValue(r.value);
        if (refused(r_)) return failed(error_, at_);
        return r;
    }

  private:
    static ParseResult failed(Error e, std::size_t at) noexcept {
        ParseResult r;
        r.error = e;
        r.offset = at;
        return r;
    }

    // The next word, without moving on: up to a space or the end.
    std::string_view peekWord() const noexcept { return wordAt(r_); }
    // The word a cursor is at: up to a space or the end.
    std::string_view wordAt(scan::Scanner at) const noexcept {
        const std::size_t start = at.pos();
        return s_.substr(start, at.runUpTo(' '));
    }
    // Moves past the word just peeked and the spaces after it; a value does not end in spaces.
    void take(std::string_view word) noexcept {
        r_.skip(word.size());
        const std::size_t spaceAt = r_.pos();
        if (r_.runOf(' ') != 0 && r_.atEnd()) fail(Error::unexpected, spaceAt);
    }
    bool atEnd() const noexcept { return r_.atEnd(); }

    bool phrase(Value& v) noexcept {
        const std::size_t open = r_.pos();
        if (atEnd()) return fail(Error::truncated, open);
        if (!r_.at('(')) return fail(Error::unexpected, open);
        const std::size_t close = s_.find(')', r_.pos() + 1);
        if (close == std::string_view::npos) return fail(Error::phrase, open);
        const std::size_t n = close - open - 1;
        if (n > Value::kMaxPhrase) return fail(Error::phrase, open);
        for (std::size_t k = 0; k < n; ++k) v.phraseText[k] = s_[open + 1 + k];
        v.phraseLength = static_cast<std::uint8_t>(n);
        r_.skip(close + 1 - open);
        return true;
    }

    void readValue(Value& v) noexcept {
        if (r_.at(' ')) {
            fail(Error::unexpected, 0);
            return;
        }
        if (r_.at('(')) {
            v.kind = Kind::phrase;
            phrase(v);
            return;
        }
        const std::string_view w = peekWord();
        v.kind = Kind::exact;
        for (std::size_t k = 1; k < kKeywords.size(); ++k)
            if (!kKeywords[k].empty() && same(w, kKeywords[k])) {
                v.kind = static_cast<Kind>(k);
                take(w);
                break;
            }
        if (!readDate(v.first)) return;
        if (v.kind == Kind::between) {
            if (!keyword("AND")) return;
            const std::size_t secondAt = r_.pos();
            if (!readDate(v.second) || !ordered(v, secondAt)) return;
        } else if (v.kind == Kind::from && !atEnd() && same(peekWord(), "TO")) {
            take(peekWord());
            v.kind = Kind::fromTo;
            const std::size_t secondAt = r_.pos();
            if (!readDate(v.second) || !ordered(v, secondAt)) return;
        } else if (v.kind == Kind::interpreted) {
            if (!phrase(v)) return;
        }
    }

    bool keyword(std::string_view name) noexcept {
        if (atEnd()) return fail(Error::truncated, r_.pos());
        const std::string_view w = peekWord();
        if (!same(w, name)) return fail(Error::unexpected, r_.pos());
        take(w);
        return true;
    }

    // The second date of BET and FROM ... TO may not come before the first.
    bool ordered(const Value& v, std::size_t at) noexcept {
        const auto a = detail::gedcom::dateDays(v.first, Calendar::gregorian());
        const auto b = detail::gedcom::dateDays(v.second, Calendar::gregorian());
        if (a && b && a->first > b->last) return fail(Error::reversed, at);
        return true;
    }

    bool calendar(Date& d) noexcept {
        const std::size_t at = r_.pos();
        if (s_.substr(at, 3) == "@#D") {
            const std::size_t close = s_.find('@', at + 3);
            if (close == std::string_view::npos) return fail(Error::calendar, at);
            const std::string_view name = s_.substr(at + 3, close - at - 3);
            for (std::size_t k = 0; k < kCalendarNames.size(); ++k)
                if (same(name, kCalendarNames[k].escape)) {
                    d.calendar = static_cast<CalendarId>(k);
                    d.mark = CalendarMark::escape;
                    r_.skip(close + 1 - at);
                    if (atEnd()) return fail(Error::truncated, r_.pos());
                    if (!r_.at(' ')) return fail(Error::unexpected, r_.pos());
                    take(std::string_view());
                    return true;
                }
            return fail(Error::calendar, at);
        }
        const std::string_view w = peekWord();
        for (std::size_t k = 0; k < kCalendarNames.size(); ++k)
            if (same(w, kCalendarNames[k].word)) {
                d.calendar = static_cast<CalendarId>(k);
                d.mark = CalendarMark::word;
                take(w);
                return true;
            }
        return true;
    }

    // The number of a month of the date's calendar, 0 when the word is none.
    static std::uint8_t monthOf(std::string_view w, CalendarId c) noexcept {
        const auto names = detail::gedcom::monthNames(c);
        for (std::size_t k = 0; k < names.size(); ++k)
            if (same(w, names[k])) return static_cast<std::uint8_t>(k + 1);
        return 0;
    }
    // Whether the word is a month of any calendar, for a better reason than "unexpected".
    static bool anyMonth(std::string_view w) noexcept {
        for (const CalendarId c : {CalendarId::gregorian, CalendarId::hebrew, CalendarId::french})
            if (monthOf(w, c) != 0) return true;
        return false;
    }

    // A word of one to nine digits, so that its value is exact.
    static bool number(std::string_view w, std::int64_t& v) noexcept {
        if (w.empty() || w.size() > 9) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(w.data());
        std::uint32_t u = 0;
        if (!scan::allDigits(p, p + w.size(), u)) return false;
        v = u;
        return true;
    }

    // Where a date's parts began (the day's at npos when none is written).
    struct Marks {
        std::size_t day = std::string_view::npos;
        std::size_t month = 0;
        std::size_t year = 0;
    };

    // [calendar] [[day] month] year [epoch], the year perhaps dual.
    bool readDate(Date& d) noexcept {
        if (atEnd()) return fail(Error::truncated, r_.pos());
        if (!calendar(d)) return false;
        if (atEnd()) return fail(Error::truncated, r_.pos());
        Marks at;
        if (!dayAndMonth(d, at)) return false;
        if (!year(d, at)) return false;
        if (!epoch(d)) return false;
        if (!detail::gedcom::dateDays(d, Calendar::gregorian())) {
            if (d.day != 0 && d.month != 0 && monthExists(d)) return fail(Error::day, at.day);
            return fail(d.month != 0 ? Error::month : Error::year, d.month ? at.month : at.year);
        }
        return true;
    }

    // The day, when a month follows it, and the month, when a word of letters names one.
    bool dayAndMonth(Date& d, Marks& at) noexcept {
        std::string_view w = peekWord();
        std::int64_t n = 0;
        if (number(w, n) && w.size() <= 2 && isMonthWord(w)) {
            at.day = r_.pos();
            d.day = static_cast<std::uint8_t>(n);
            take(w);
            w = peekWord();
        }
        at.month = r_.pos();
        if (w.empty() || isDigit(w[0])) return true;
        d.month = monthOf(w, d.calendar);
        if (d.month == 0) return fail(anyMonth(w) ? Error::month : Error::unexpected, r_.pos());
        take(w);
        if (atEnd()) return fail(Error::truncated, r_.pos());
        return true;
    }

    // The year, and the later year's last two digits after a slash ("1731/32").
    bool year(Date& d, Marks& at) noexcept {
        const std::string_view w = peekWord();
        at.year = r_.pos();
        const std::size_t slash = w.find('/');
        std::int64_t n = 0;
        if (!number(w.substr(0, slash), n)) {
            if (w.empty()) return fail(Error::truncated, r_.pos());
            return fail(isDigit(w[0]) && slash == std::string_view::npos && w.size() > 9
                            ? Error::year
                            : Error::unexpected,
                        r_.pos());
        }
        if (n == 0) return fail(Error::year, at.year);
        d.year = static_cast<std::int32_t>(n);
        if (slash != std::string_view::npos) {
            const std::string_view second = w.substr(slash + 1);
            std::int64_t dual = 0;
            if (second.size() != 2 || !number(second, dual)) return fail(Error::dual, at.year);
            if (!julianMonths(d) || dual != (n + 1) % 100) return fail(Error::dual, at.year);
            d.dual = static_cast<std::int8_t>(dual);
        }
        take(w);
        return true;
    }

    // B.C. or BCE after the year, of the Julian and Gregorian calendars and a plain year.
    bool epoch(Date& d) noexcept {
        if (atEnd()) return true;
        const std::string_view e = peekWord();
        const bool bc = same(e, "B.C."), bce = same(e, "BCE");
        if (!bc && !bce) return true;
        if (!julianMonths(d) || d.dual >= 0) return fail(Error::year, r_.pos());
        d.epoch = bc ? Epoch::bc : Epoch::bce;
        take(e);
        return true;
    }

    static bool julianMonths(const Date& d) noexcept {
        return d.calendar == CalendarId::gregorian || d.calendar == CalendarId::julian;
    }

    // Whether the month of a date that names no day exists in its year (ADS in a common year
    // does not).
    static bool monthExists(Date d) noexcept {
        d.day = 0;
        return detail::gedcom::dateDays(d, Calendar::gregorian()).has_value();
    }

    // Whether the word after `w` is a month (so that `w`, a number, is a day).
    bool isMonthWord(std::string_view w) const noexcept {
        scan::Scanner ahead = r_;
        ahead.skip(w.size());
        ahead.runOf(' ');
        return anyMonth(wordAt(ahead));
    }

    std::string_view s_;
    scan::Scanner r_;
};

}  // namespace

ParseResult parse(std::string_view text) noexcept { return Reader(text).run(); }

std::string_view errorText(Error e) noexcept {
    // In the order of the enumeration, one for each reason.
    static constexpr std::string_view kTexts[] = {"no error",
                                                  "empty text",
                                                  "unexpected word or character",
                                                  "text ends too early",
                                                  "unknown calendar",
                                                  "no such month in its calendar",
                                                  "no such day in its month",
                                                  "no such year",
                                                  "dual year out of order",
                                                  "ends before it begins",
                                                  "phrase unclosed or too long"};
    static_assert(std::size(kTexts) == static_cast<std::size_t>(Error::phrase) + 1);
    const auto i = static_cast<std::size_t>(e);
    return i < std::size(kTexts) ? kTexts[i] : "unknown error";
}

std::string_view kindName(Kind k) noexcept {
    constexpr std::string_view kNames[] = {"exact",  "about",   "calculated",  "estimated",
                                           "before", "after",   "between",     "from",
                                           "to",     "from-to", "interpreted", "phrase"};
    const auto i = static_cast<std::size_t>(k);
    return i < std::size(kNames) ? kNames[i] : "exact";
}

}  // namespace datelib::gedcom
