// Reading EDTF texts: one pass over the bytes, a date at a time, each date checked against the
// Gregorian calendar as it is read.
#include <datelib/edtf.h>

#include <algorithm>

#include "edtf_days.h"
#include "first_error.h"
#include "scan.h"

namespace datelib::edtf {
namespace {

using detail::edtf::DaySpan;
using detail::scan::isDigit;

constexpr Qualifier qualifierOf(unsigned char c) noexcept {
    switch (c) {
        case '?':
            return Qualifier::uncertain;
        case '~':
            return Qualifier::approximate;
        case '%':
            return Qualifier::both;
        default:
            return Qualifier::none;
    }
}

// Where a date may stand decides what it may hold: seasons and times stand only alone, as the
// whole text or the start of an interval checked afterwards.
enum class Place : std::uint8_t { alone, inside };

class Reader : detail::FirstError<Error> {
  public:
    explicit Reader(std::string_view text) noexcept
        : r_(reinterpret_cast<const unsigned char*>(text.data()), 0, text.size()) {}

    // One result, filled in place (a Value is a kilobyte): a refused text leaves its value
    // as a default Value.
    ParseResult run() noexcept {
        ParseResult r;
        if (r_.atEnd()) {
            r.error = Error::empty;
            return r;
        }
        if (peek() == '[' || peek() == '{')
            readSet(r.value);
        else
            readIntervalOrDate(r.value);
        if (refused(r_)) {
            r.value = Value{};
            r.error = error_;
            r.offset = at_;
        }
        return r;
    }

  private:
    // Something else stood where `what` was expected: the end of the text, or a stray byte.
    bool missing() noexcept {
        return fail(r_.atEnd() ? Error::truncated : Error::unexpected, r_.pos());
    }
    // The byte k on, 0 past the end (no byte of the forms).
    unsigned char peek(std::size_t k = 0) const noexcept { return r_.next(k); }

    Qualifier qualifier(std::size_t& firstAt) noexcept {
        const Qualifier q = qualifierOf(peek());
        if (q != Qualifier::none) {
            if (firstAt == kNowhere) firstAt = r_.pos();
            r_.skip(1);
        }
        return q;
    }

    // `n` digits or X into value and mask (bit 0 the first character).
    bool digitsOrX(int n, unsigned& value, unsigned& xMask) noexcept {
        value = 0, xMask = 0;
        for (int k = 0; k < n; ++k, r_.skip(1)) {
            const unsigned char c = peek();
            if (c == 'X')
                xMask |= 1u << k, value *= 10;
            else if (isDigit(c))
                value = value * 10 + static_cast<unsigned>(c - '0');
            else
                return missing();
        }
        return true;
    }

    // A positive count without leading zeros, as significant digits, exponents and the digits
    // of a long year are written: above `max` it is refused from `failAt`.
    bool count(std::uint64_t& v, std::uint64_t max, std::size_t failAt) noexcept {
        const std::size_t start = r_.pos();
        if (!isDigit(peek())) return missing();
        if (peek() == '0') return fail(Error::year, start);
        r_.digits(v, max + 1);
        return v <= max || fail(Error::year, failAt);
    }
    bool count(std::uint64_t& v, std::uint64_t max) noexcept { return count(v, max, r_.pos()); }

    bool significantDigits(Date& d) noexcept {
        r_.skip(1);  // S
        std::uint64_t s = 0;
        if (!count(s, 99)) return false;
        d.significant = static_cast<std::uint8_t>(s);
        return true;
    }

    // Y170000002, Y-17E7, Y171010000S3: years written with a letter, alone in their date.
    bool longYear(Date& d, std::uint8_t& level) noexcept {
        const std::size_t start = r_.pos();
        r_.skip(1);  // Y
        const bool negative = r_.take('-');
        const std::size_t digitsAt = r_.pos();
        std::uint64_t mantissa = 0;
        constexpr std::int64_t kMax = 2147483647;
        if (!count(mantissa, kMax, start)) return false;
        auto value = static_cast<std::int64_t>(mantissa);
        level = 1;
        if (r_.take('E')) {
            std::uint64_t e = 0;
            if (!count(e, 9)) return false;
            for (std::uint64_t k = 0; k < e; ++k)
                if ((value *= 10) > kMax) return fail(Error::year, start);
            d.form = YearForm::exponent;
            d.exponent = static_cast<std::uint8_t>(e);
            level = 2;
        } else {
            // A letter marks a year of five digits or more; shorter ones are written plain.
            if (r_.pos() - digitsAt < 5) return fail(Error::year, start);
            d.form = YearForm::letter;
        }
        d.year = static_cast<std::int32_t>(negative ? -value : value);
        d.negative = negative;
        if (peek() == 'S') {
            if (!significantDigits(d)) return false;
            level = 2;
        }
        if (peek() == 'X') return fail(Error::unspecified, r_.pos());
        if (qualifierOf(peek()) != Qualifier::none) return fail(Error::qualifier, r_.pos());
        return true;
    }

    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

    // Where a date's parts began, kNowhere for a part not written, and how many digits it has
    // (4, 6 or 8: a year, a month, a day).
    struct Marks {
        std::size_t start = 0;
        std::size_t qualifier = kNowhere;  // the first qualifier
        std::size_t month = kNowhere;
        std::size_t day = kNowhere;
        int digits = 4;
    };

    // One date. Its level goes to `level`.
    bool readDate(Date& d, Place place, std::uint8_t& level) noexcept {
        Marks at;
        at.start = r_.pos();
        d = Date{};
        d.before[0] = qualifier(at.qualifier);
        if (peek() == 'Y') {
            if (at.qualifier != kNowhere) return fail(Error::qualifier, at.qualifier);
            return longYear(d, level);
        }
        if (!fourDigitYear(d, at)) return false;
        if (peek() == 'S') return significantYear(d, at, level);
        d.after[0] = qualifier(at.qualifier);
        if (!monthAndDay(d, at)) return false;
        level = d.negative ? 1 : 0;
        if (at.month != kNowhere && (d.unspecified & 0x30u) == 0 && d.month > 12)
            return grouping(d, place, at, level);
        if (!checkParts(d, at, level)) return false;
        if (!detail::edtf::dateDays(d, Calendar::gregorian()))
            return fail(Error::day, at.day == kNowhere ? at.month : at.day);
        if (peek() == 'T') return timeOfDay(d, place, at);
        return true;
    }

    // The year of four digits or X, perhaps negative.
    bool fourDigitYear(Date& d, const Marks& at) noexcept {
        const bool negative = r_.take('-');
        unsigned y = 0, yx = 0;
        if (!digitsOrX(4, y, yx)) return false;
        if (isDigit(peek()) || peek() == 'X') return fail(Error::year, at.start);
        if (negative && y == 0 && yx == 0) return fail(Error::year, at.start);
        d.year = negative ? -static_cast<std::int32_t>(y) : static_cast<std::int32_t>(y);
        d.negative = negative;
        d.unspecified = static_cast<std::uint8_t>(yx);
        return true;
    }

    // 1950S2: a year of four digits with its significant digits, neither X nor qualified.
    bool significantYear(Date& d, const Marks& at, std::uint8_t& level) noexcept {
        if (d.unspecified != 0) return fail(Error::unspecified, r_.pos());
        if (at.qualifier != kNowhere) return fail(Error::qualifier, at.qualifier);
        if (!significantDigits(d)) return false;
        level = 2;
        if (qualifierOf(peek()) != Qualifier::none) return fail(Error::qualifier, r_.pos());
        return true;
    }

    // -mm and -mm-dd after the year, each with the qualifiers written around it.
    bool monthAndDay(Date& d, Marks& at) noexcept {
        if (!r_.take('-')) return true;
        unsigned m = 0;
        if (!part(d, at, 1, m)) return false;
        d.month = static_cast<std::uint8_t>(m);
        if (!r_.take('-')) return true;
        unsigned day = 0;
        if (!part(d, at, 2, day)) return false;
        d.day = static_cast<std::uint8_t>(day);
        return true;
    }

    // Part k of a date, 1 the month or 2 the day: two digits or X, a qualifier before and after.
    // Its X digits go to bits 4 and 5 (the month's) or 6 and 7 (the day's) of the mask.
    bool part(Date& d, Marks& at, int k, unsigned& value) noexcept {
        d.before[k] = qualifier(at.qualifier);
        (k == 1 ? at.month : at.day) = r_.pos();
        unsigned x = 0;
        if (!digitsOrX(2, value, x)) return false;
        d.unspecified |= static_cast<std::uint8_t>(x << (2 + 2 * k));
        d.after[k] = qualifier(at.qualifier);
        at.digits = 4 + 2 * k;
        return true;
    }

    // A season or another grouping of months (21 to 41): a year of digits and nothing more.
    bool grouping(const Date& d, Place place, const Marks& at, std::uint8_t& level) noexcept {
        if (d.month < 21 || d.month > 41) return fail(Error::month, at.month);
        if (place != Place::alone || at.day != kNowhere) return fail(Error::unexpected, at.month);
        if (d.unspecified != 0) return fail(Error::unspecified, at.start);
        if (at.qualifier != kNowhere) return fail(Error::qualifier, at.qualifier);
        level = std::max<std::uint8_t>(level, d.month <= 24 ? 1 : 2);
        return true;
    }

    // The month and day as numbers, and the level their X digits and qualifiers need.
    bool checkParts(const Date& d, const Marks& at, std::uint8_t& level) noexcept {
        const bool anyX = d.unspecified != 0;
        if (at.month != kNowhere) {
            if ((d.unspecified & 0x30u) == 0 && d.month == 0) return fail(Error::month, at.month);
            if (!detail::edtf::anyMonth(d)) return fail(Error::month, at.month);
        }
        if (at.day != kNowhere && (d.unspecified & 0xC0u) == 0 && (d.day == 0 || d.day > 31))
            return fail(Error::day, at.day);
        if (anyX && at.qualifier != kNowhere) return fail(Error::qualifier, at.qualifier);
        if (anyX) level = std::max(level, unspecifiedLevel(d.unspecified, at.digits));
        if (at.qualifier != kNowhere) {
            // One qualifier after the last component is level 1's qualified date.
            const int lastComponent = (at.digits - 4) / 2;
            int written = 0;
            for (int k = 0; k < 3; ++k)
                written += (d.before[k] != Qualifier::none) + (d.after[k] != Qualifier::none);
            const bool whole = written == 1 && d.after[lastComponent] != Qualifier::none;
            level = std::max<std::uint8_t>(level, whole ? 1 : 2);
        }
        return true;
    }

    // A time after a whole day standing alone, with neither X digits nor qualifiers.
    bool timeOfDay(Date& d, Place place, const Marks& at) noexcept {
        if (place != Place::alone || at.day == kNowhere) return fail(Error::unexpected, r_.pos());
        if (d.unspecified != 0) return fail(Error::unspecified, at.start);
        if (at.qualifier != kNowhere) return fail(Error::qualifier, at.qualifier);
        r_.skip(1);  // T
        return readTime(d.time);
    }

    // Level 1 allows X only from the right: the year's last digits when it stands alone, or
    // whole components to the end (201X, 2004-XX, 1985-XX-XX, XXXX-XX); anything else is 2.
    static std::uint8_t unspecifiedLevel(unsigned mask, int digits) noexcept {
        int p = digits;
        while (p > 0 && (mask >> (p - 1)) & 1u) --p;
        const unsigned suffix = ((1u << digits) - 1u) & ~((1u << p) - 1u);
        if (mask != suffix) return 2;
        const bool componentStart = p == 0 || p == 4 || p == 6;
        return componentStart || digits == 4 ? 1 : 2;
    }

    // Exactly two digits here (a third is left for what follows to refuse), at most `max`.
    bool twoDigits(unsigned& v, unsigned max) noexcept {
        const std::size_t at = r_.pos();
        if (!isDigit(peek()) || !isDigit(peek(1))) {
            if (isDigit(peek())) r_.skip(1);
            return missing();
        }
        v = static_cast<unsigned>((peek() - '0') * 10 + (peek(1) - '0'));
        r_.skip(2);
        if (v > max) return fail(Error::time, at);
        return true;
    }
    bool expect(unsigned char c) noexcept { return r_.take(c) || missing(); }

    // hh:mm:ss, then Z, +hh or +hh:mm (or -); the year's date is already read.
    bool readTime(Time& t) noexcept {
        unsigned h = 0, m = 0, s = 0;
        if (!twoDigits(h, 23) || !expect(':') || !twoDigits(m, 59) || !expect(':') ||
            !twoDigits(s, 59))
            return false;
        t.present = true;
        t.hour = static_cast<std::uint8_t>(h);
        t.minute = static_cast<std::uint8_t>(m);
        t.second = static_cast<std::uint8_t>(s);
        if (peek() == 'Z') {
            r_.skip(1);
            t.zone = Zone::utc;
        } else if (peek() == '+' || peek() == '-') {
            const std::size_t at = r_.pos();
            const bool west = peek() == '-';
            r_.skip(1);
            unsigned oh = 0, om = 0;
            if (!twoDigits(oh, 23)) return false;
            t.zone = Zone::hours;
            if (peek() == ':') {
                r_.skip(1);
                if (!twoDigits(om, 59)) return false;
                t.zone = Zone::hoursMinutes;
            }
            // A zero offset is written with a plus sign (ISO 8601-1, 4.3.13), and the offsets
            // of the world's zones run from -12:00 to +14:00.
            const int minutes = static_cast<int>(oh * 60 + om);
            if ((west && (minutes == 0 || minutes > 12 * 60)) || (!west && minutes > 14 * 60))
                return fail(Error::time, at);
            t.offsetMinutes = static_cast<std::int16_t>(west ? -minutes : minutes);
        }
        if (qualifierOf(peek()) != Qualifier::none) return fail(Error::qualifier, r_.pos());
        return true;
    }

    std::optional<DaySpan> days(const Date& d) noexcept {
        return detail::edtf::dateDays(d, Calendar::gregorian());
    }

    // An interval or a range of a set may not end before it begins: some day of its start
    // must come no later than some day of its end.
    bool ordered(const Member& m, std::size_t endAt) noexcept {
        if (m.from != End::date || m.to != End::date) return true;
        const auto a = days(m.first), b = days(m.last);
        if (a && b && a->first > b->last) return fail(Error::reversed, endAt);
        return true;
    }

    static int precisionOf(const Date& d) noexcept { return d.hasDay() ? 2 : d.hasMonth() ? 1 : 0; }

    // ".." here: an open end.
    bool startsOpen() const noexcept { return peek() == '.' && peek(1) == '.'; }

    void readIntervalOrDate(Value& v) noexcept {
        Member& m = v.items[0];
        v.count = 1;
        std::uint8_t level = 0, endLevel = 0;
        if (peek() == '/') {
            m.from = End::unknown;
        } else if (startsOpen() && peek(2) == '/') {
            m.from = End::open;
            r_.skip(2);
        } else {
            const std::size_t dateAt = r_.pos();
            if (!readDate(m.first, Place::alone, level)) return;
            if (peek() != '/') {
                v.kind = Kind::date;
                v.level = level;
                return;
            }
            // Seasons and times stand alone: an interval's ends are dates.
            if (m.first.isSeason() || m.first.time.present) {
                fail(Error::unexpected,
                     m.first.isSeason() ? dateAt + 5 + m.first.negative : r_.pos());
                return;
            }
        }
        r_.skip(1);  // '/'
        v.kind = Kind::interval;
        m.range = true;
        const std::size_t endAt = r_.pos();
        if (r_.atEnd()) {
            m.to = End::unknown;
        } else if (startsOpen() && r_.left() == 2) {
            m.to = End::open;
            r_.skip(2);
        } else {
            if (!readDate(m.last, Place::inside, endLevel)) return;
            if (!ordered(m, endAt)) return;
        }
        // Level 1 lets an interval's ends be qualified; their unspecified digits are level 2's.
        if ((m.from == End::date && m.first.unspecified) ||
            (m.to == End::date && m.last.unspecified))
            endLevel = 2;
        const bool bothDates = m.from == End::date && m.to == End::date;
        v.level = std::max({level, endLevel, static_cast<std::uint8_t>(bothDates ? 0 : 1)});
    }

    void readSet(Value& v) noexcept {
        const unsigned char close = peek() == '[' ? ']' : '}';
        v.kind = peek() == '[' ? Kind::oneOf : Kind::allOf;
        v.level = 2;
        r_.skip(1);
        std::uint8_t level = 0;
        for (;;) {
            if (v.count == Value::kMaxMembers) {
                fail(Error::tooMany, r_.pos());
                return;
            }
            Member& m = v.items[v.count];
            if (startsOpen()) {
                // ..1760-12-03: every day up to it, at the start of the set only.
                if (v.count != 0) {
                    fail(Error::unexpected, r_.pos());
                    return;
                }
                r_.skip(2);
                m.range = true;
                m.from = End::open;
                if (!readDate(m.last, Place::inside, level)) return;
            } else {
                if (!readDate(m.first, Place::inside, level)) return;
                if (startsOpen()) {
                    r_.skip(2);
                    m.range = true;
                    if (peek() == close) {
                        m.to = End::open;  // 1760-12..: every day from it, at the end only
                    } else {
                        const std::size_t endAt = r_.pos();
                        if (!readDate(m.last, Place::inside, level)) return;
                        // A range lists the consecutive years, months or days between its ends.
                        if (precisionOf(m.first) != precisionOf(m.last)) {
                            fail(Error::precision, endAt);
                            return;
                        }
                        if (!ordered(m, endAt)) return;
                    }
                }
            }
            ++v.count;
            if (peek() == ',') {
                if (m.to == End::open) {
                    fail(Error::unexpected, r_.pos());
                    return;
                }
                r_.skip(1);
                continue;
            }
            if (peek() == close) {
                r_.skip(1);
                return;
            }
            missing();
            return;
        }
    }

    detail::scan::Scanner r_;
};

}  // namespace

ParseResult parse(std::string_view text) noexcept { return Reader(text).run(); }

std::string_view errorText(Error e) noexcept {
    // In the order of the enumeration, one for each reason.
    static constexpr std::string_view kTexts[] = {"no error",
                                                  "empty text",
                                                  "unexpected character",
                                                  "text ends too early",
                                                  "year not written as EDTF allows",
                                                  "no such month or grouping",
                                                  "no such day in its month",
                                                  "time or offset out of range",
                                                  "qualifier not allowed here",
                                                  "unspecified digit not allowed here",
                                                  "ends before it begins",
                                                  "range ends of different precision",
                                                  "set has too many members"};
    static_assert(std::size(kTexts) == static_cast<std::size_t>(Error::tooMany) + 1);
    const auto i = static_cast<std::size_t>(e);
    return i < std::size(kTexts) ? kTexts[i] : "unknown error";
}

}  // namespace datelib::edtf
