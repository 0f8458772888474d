// Calendar::parse: text in the calendar's own labels, by a pattern or in the forms Date reads,
// through the pattern reader; the fields it gives are turned into a day here.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <datelib/calendars.h>

#include "pattern.h"
#include "pattern_common.h"
#include "scan.h"

namespace datelib {

namespace {

using Fields = detail::PatternFields;

constexpr Calendar kGregorian = Calendar::gregorian();

constexpr CivilParse failure(ParseError error, std::size_t at) noexcept {
    return CivilParse{0, CivilDate{0, 0, 0}, error, at};
}
// A day found (its date and offset are the caller's to give).
constexpr CivilParse dayFound(std::int64_t jdn) noexcept {
    return CivilParse{static_cast<std::int32_t>(jdn), CivilDate{0, 0, 0}, ParseError::none, 0};
}

constexpr bool has(const Fields& f, std::uint32_t which) noexcept { return (f.has & which) != 0; }

// The year as reckoned that the fields give, if they give one: %Y, %L or %Q whole; %o with its
// era; %C with %y; %y alone as strptime takes it, 69 to 99 in the 1900s and 0 to 68 in the 2000s.
std::optional<std::int64_t> yearOf(const Fields& f) noexcept {
    if (has(f, Fields::kYear)) return f.year;
    if (has(f, Fields::kYearOfEra)) return f.before ? 1 - f.yearOfEra : f.yearOfEra;
    if (has(f, Fields::kYearInCentury)) {
        if (has(f, Fields::kCentury)) return f.century * 100 + f.yearInCentury;
        return f.yearInCentury + (f.yearInCentury < 69 ? 2000 : 1900);
    }
    if (has(f, Fields::kCentury)) return f.century * 100;
    return std::nullopt;
}

constexpr bool in32(std::int64_t v) noexcept {
    return v >= detail::civil::kMinJdn && v <= detail::civil::kMaxJdn;
}

// A day by its year and its day of the year (the failure when none is, else its day number).
CivilParse byDayOfYear(const Calendar& c, const Fields& f, std::int64_t year) noexcept {
    const std::optional<JdnRange> r = c.yearDays(static_cast<std::int32_t>(year));
    if (!r) return failure(ParseError::year_out_of_range, f.yearAt);
    if (f.dayOfYear < 1 || std::int64_t{f.dayOfYear} > std::int64_t{r->last} - r->first + 1)
        return failure(ParseError::day_not_in_month, f.dayOfYearAt);
    return dayFound(std::int64_t{r->first} + f.dayOfYear - 1);
}

// A day by its year, its week of %U or %W and its weekday.
CivilParse byWeekOfYear(const Calendar& c, const Fields& f, std::int64_t year) noexcept {
    const std::optional<JdnRange> r = c.yearDays(static_cast<std::int32_t>(year));
    if (!r) return failure(ParseError::year_out_of_range, f.yearAt);
    return detail::weekOfYearDay(f, r->first, std::int64_t{r->last} - r->first + 1);
}

// Every field given must be the day's: the first, in the order of a date, that is not is the one
// reported (a success when all are).
CivilParse disagreement(const Calendar& cal, const Fields& f, std::optional<std::int64_t> year,
                        std::int32_t j, const CivilDate& c) noexcept {
    if (has(f, Fields::kWeekday) && detail::civil::weekday0(j) != f.weekday0)
        return failure(ParseError::weekday_mismatch, f.weekdayAt);
    if (year && *year != c.year && !(has(f, Fields::kOtherYear) && f.otherYear == c.year))
        return failure(ParseError::fields_disagree, f.yearAt);
    if (has(f, Fields::kMonth) && f.month != c.month)
        return failure(ParseError::fields_disagree, f.monthAt);
    if (has(f, Fields::kDay) && f.day != c.day)
        return failure(ParseError::fields_disagree, f.dayAt);
    if (has(f, Fields::kDayOfYear) && static_cast<int>(f.dayOfYear) != cal.dayOfYear(j))
        return failure(ParseError::fields_disagree, f.dayOfYearAt);
    if (has(f, Fields::kIsoYear) && f.isoYear != isoWeek(j).year)
        return failure(ParseError::fields_disagree, f.isoYearAt);
    if (has(f, Fields::kIsoWeek) && f.isoWeek != isoWeek(j).week)
        return failure(ParseError::fields_disagree, f.isoWeekAt);
    return dayFound(j);
}

// The forms Date reads, as patterns. ISO's ordinal dates are of the proleptic Gregorian
// calendar whatever the calendar is.
struct Form {
    std::string_view pattern;
    bool gregorian;
};
constexpr Form kIso[] = {{"%Y-%m-%d", false}, {"%G-W%V-%u", false}, {"%Y-%j", true}};
constexpr Form kNumeric[] = {{"%-m/%-d/%Q", false}, {"%-m-%-d-%Q", false}, {"%-d %B %Q", false}};
constexpr Form kWords[] = {{"%A, %B %-d, %Q", false}, {"%B %-d, %Q", false}};

// The forms tried in turn on a text without its surrounding white space: the first that gives
// a day decides; else the first whose shape the text has says why it is none, else the one
// that read furthest.
template <typename Resolve>
class FormTrial {
  public:
    // `body` is `text` from `begin` on, without the white space around it.
    FormTrial(std::string_view text, std::size_t begin, std::string_view body,
              Resolve resolve) noexcept
        : text_(text), begin_(begin), body_(body), resolve_(resolve) {}

    // The day of the first of the forms that gives one.
    std::optional<CivilParse> attempt(std::span<const Form> forms) noexcept {
        for (const Form& form : forms) {
            if (form.gregorian && !ordinal_) continue;
            const Fields f = detail::readPattern(body_, form.pattern, detail::kEnglishNames);
            if (f.error != ParseError::none) {
                if (!any_ || f.offset + begin_ > best_.offset)
                    best_ = failure(f.error, f.offset + begin_);
                any_ = true;
                continue;
            }
            CivilParse r = resolve_(form.gregorian, f);
            if (r) {
                r.offset = text_.size();
                return r;
            }
            r.offset += begin_;
            if (!shaped_) shaped_ = r;
        }
        return std::nullopt;
    }
    // Why none of the forms tried gives a day.
    CivilParse refusal() const noexcept { return shaped_ ? *shaped_ : best_; }

  private:
    std::string_view text_;
    std::size_t begin_;
    std::string_view body_;
    Resolve resolve_;
    // ISO writes the day of an ordinal date in three digits; "1985-04" and "1985-12" are its
    // months at reduced precision (April, December 1985), no day of January.
    bool ordinal_ = body_.size() > 4 && body_[body_.size() - 4] == '-' &&
                    std::all_of(body_.end() - 3, body_.end(), [](char c) {
                        return detail::scan::isDigit(static_cast<unsigned char>(c));
                    });
    CivilParse best_ = failure(ParseError::unknown_form, begin_);
    std::optional<CivilParse> shaped_;  // the first form whose shape the text had, refused
    bool any_ = false;
};

// Most texts are a year, a month and a day by the common letters: read straight, the day found
// by its date. False for anything else, a refusal included, which the full reader then reads
// and says why. (The day and the date come back apart: the caller makes its result of them in
// place, where a copy of a result just written would wait for its parts.)
DATELIB_DETAIL_INLINE inline bool commonRoad(const Calendar& calendar, std::string_view text,
                                             std::string_view pattern, std::int32_t& jdn,
                                             CivilDate& date) noexcept {
    detail::CommonFields c;
    if (!detail::readCommonPattern(text, pattern, c) || !in32(c.year) || c.month - 1 >= 12 ||
        c.day - 1 >= 31)
        return false;
    date = CivilDate{static_cast<std::int32_t>(c.year), static_cast<std::uint8_t>(c.month),
                     static_cast<std::uint8_t>(c.day)};
    const std::optional<std::int32_t> j = calendar.jdn(date);
    if (!j || (c.weekday0 != c.kNoWeekday && detail::civil::weekday0(*j) != c.weekday0))
        return false;
    jdn = *j;
    return true;
}

// Where a date read at the start of `text` ends: before the white space up to `end`.
std::size_t dateEnd(std::string_view text, std::size_t end) noexcept {
    while (end > 0 && detail::scan::isSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return end;
}

}  // namespace

std::int64_t Calendar::dualYearDay(const Fields& f, CivilDate date) const noexcept {
    using namespace detail::civil;
    // Both years of a split year: the day is the one whose two years they are, under either as
    // the year reckoned.
    for (const std::int64_t reckoned : {f.year, f.otherYear}) {
        if (!in32(reckoned)) continue;
        const std::optional<std::int32_t> j =
            jdn(CivilDate{static_cast<std::int32_t>(reckoned), date.month, date.day});
        if (!j) continue;
        const Ymd label = this->label(*j);
        const std::int64_t other = label.year == reckoned ? kNone : label.year;
        if (other == (reckoned == f.year ? f.otherYear : f.year)) return *j;
    }
    return kNone;
}

CivilParse Calendar::resolve(const Fields& f) const noexcept {
    using namespace detail::civil;
    if (f.error != ParseError::none) return failure(f.error, f.offset);
    const std::optional<std::int64_t> year = yearOf(f);
    if (year && !in32(*year)) return failure(ParseError::year_out_of_range, f.yearAt);
    if (has(f, Fields::kMonth) && (f.month < 1 || f.month > 12))
        return failure(ParseError::month_out_of_range, f.monthAt);
    std::int64_t found = kNone;
    // The first way the fields name a day decides it; every other field is checked against it.
    if (has(f, Fields::kJdn)) {
        if (!in32(f.jdn)) return failure(ParseError::year_out_of_range, 0);
        found = f.jdn;
    } else if (year && has(f, Fields::kMonth) && has(f, Fields::kDay)) {
        if (f.day < 1 || f.day > 31) return failure(ParseError::day_not_in_month, f.dayAt);
        const auto y = static_cast<std::int32_t>(*year);
        const CivilDate date{y, static_cast<std::uint8_t>(f.month),
                             static_cast<std::uint8_t>(f.day)};
        if (has(f, Fields::kOtherYear)) {
            found = dualYearDay(f, date);
            if (found == kNone) return failure(ParseError::dual_year_mismatch, f.yearAt);
        } else if (const std::optional<std::int32_t> j = jdn(date)) {
            found = *j;
        } else {
            const ParseError why = missingDayReason(date);
            return failure(why, why == ParseError::year_out_of_range ? f.yearAt : f.dayAt);
        }
    } else if (year && has(f, Fields::kDayOfYear)) {
        const CivilParse r = byDayOfYear(*this, f, *year);
        if (!r) return r;
        found = r.jdn;
    } else if (detail::namesIsoWeekDay(f)) {
        const CivilParse r = detail::isoWeekDay(f);
        if (!r) return r;
        found = r.jdn;
    } else if (year && detail::namesWeekOfYearDay(f)) {
        const CivilParse r = byWeekOfYear(*this, f, *year);
        if (!r) return r;
        found = r.jdn;
    } else {
        return failure(ParseError::no_single_day, f.offset);
    }

    // Every field given must be the day's. (A day found by its own date has that label.)
    const auto j = static_cast<std::int32_t>(found);
    const bool byDate = year && has(f, Fields::kMonth) && has(f, Fields::kDay) &&
                        !has(f, Fields::kJdn | Fields::kOtherYear);
    const CivilDate c =
        byDate ? CivilDate{static_cast<std::int32_t>(*year), static_cast<std::uint8_t>(f.month),
                           static_cast<std::uint8_t>(f.day)}
               : civil(j);
    if (const CivilParse odd = disagreement(*this, f, year, j, c); !odd) return odd;
    return CivilParse{j, c, ParseError::none, f.offset};
}

ParseError Calendar::missingDayReason(CivilDate date) const noexcept {
    using namespace detail::civil;
    // The January year of the date: a day before an early year start is in the next one, a day
    // from a late start on in the one before (as jdn() counts).
    std::int64_t year = date.year;
    if (!(start_ == YearStart{1, 1})) {
        const std::int64_t md = date.month * 64 + date.day;
        const std::int64_t start = start_.month * 64 + start_.day;
        if (lateStart() && md >= start && year <= lastStartYear_) --year;
        if (!lateStart() && md < start && year + 1 <= lastStartYear_) ++year;
    }
    if (year < kMinJdn || year > kMaxJdn) return ParseError::year_out_of_range;
    // Beyond either end of the 32-bit days.
    const Ymd first = label(static_cast<std::int32_t>(kMinJdn));
    const Ymd last = label(static_cast<std::int32_t>(kMaxJdn));
    const std::int64_t k = key(year, date.month, date.day);
    if (k < key(first.year, first.month, first.day) || k > key(last.year, last.month, last.day))
        return ParseError::year_out_of_range;
    const std::optional<JdnRange> r = monthDays(static_cast<std::int32_t>(year), date.month);
    if (!r) return ParseError::reform_gap;
    // Past the month's end by the rule of its last day; else a day the reform left out.
    std::size_t span = count_ - 1u;
    while (span > 0 && r->last < spans_[span].first) --span;
    const bool past = date.day > rule_month_length(spans_[span].rule,
                                                   static_cast<std::int32_t>(year), date.month);
    return past ? ParseError::day_not_in_month : ParseError::reform_gap;
}

CivilParse Calendar::parse(std::string_view text, std::string_view pattern) const noexcept {
    std::int32_t j = 0;
    CivilDate date{};
    if (commonRoad(*this, text, pattern, j, date))
        return CivilParse{j, date, ParseError::none, text.size()};
    return parseInFull(text, pattern);
}

CivilParse Calendar::parsePrefix(std::string_view text, std::string_view pattern) const noexcept {
    // A text that is the date alone, as most fields of a line are, takes the common road; the
    // rest is read once by the full reader, up to where the pattern ends.
    std::int32_t j = 0;
    CivilDate date{};
    if (commonRoad(*this, text, pattern, j, date))
        return CivilParse{j, date, ParseError::none, dateEnd(text, text.size())};
    CivilParse r = resolve(detail::readPatternPrefix(text, pattern, detail::kEnglishNames));
    if (r) r.offset = dateEnd(text, r.offset);
    return r;
}

CivilParse Calendar::parseInFull(std::string_view text, std::string_view pattern) const noexcept {
    return resolve(detail::readPattern(text, pattern, detail::kEnglishNames));
}

CivilParse Calendar::parse(std::string_view text) const noexcept {
    std::size_t begin = 0, end = text.size();
    const auto space = [](char c) { return detail::scan::isSpace(static_cast<unsigned char>(c)); };
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    if (begin == end) return failure(ParseError::empty, text.size());
    const std::string_view body = text.substr(begin, end - begin);
    std::size_t digits = body[0] == '-' || body[0] == '+';
    const bool sign = digits != 0;
    while (digits < body.size() && detail::scan::isDigit(static_cast<unsigned char>(body[digits])))
        ++digits;
    // Three digits or a sign are no month: ISO first then. Else the numeric forms come first,
    // and ISO's (a year of one or two digits, or a week date) after them.
    const bool isoFirst = sign || digits >= 3;
    FormTrial trial(text, begin, body, [this](bool gregorian, const Fields& f) {
        CivilParse r = (gregorian ? kGregorian : *this).resolve(f);
        if (r && gregorian) r.date = civil(r.jdn);
        return r;
    });
    std::optional<CivilParse> r;
    if (detail::scan::isLetter(static_cast<unsigned char>(body[0]))) {
        r = trial.attempt(kWords);
    } else {
        r = trial.attempt(isoFirst ? std::span<const Form>(kIso) : kNumeric);
        if (!r) r = trial.attempt(isoFirst ? std::span<const Form>(kNumeric) : kIso);
    }
    return r ? *r : trial.refusal();
}

}  // namespace datelib
