// datelib calendars: the proleptic Julian and Gregorian calendars, national reforms between
// them, years that begin on days other than January 1, Easter by both computus, and ISO 8601
// weeks, all on the one line of Julian day numbers (JDN) that Date counts on.
//
// Day numbers. A JDN here is the astronomical Julian day number of the day from noon on: JDN 0 is
// Monday, January 1, 4713 B.C.E. in the proleptic Julian calendar, JDN 2451545 is Saturday,
// January 1, 2000. A Date's count is the JDN less 1 for every day: `d.julDate() + 1` is the JDN
// of `d`. Every function here takes any 32-bit JDN and any 32-bit year, with no undefined
// behaviour anywhere; what has no answer gives an empty optional or the invalid date.
//
// Years are astronomical: 0 is 1 B.C.E., -1 is 2 B.C.E., -43 is 44 B.C.E. (`yearText` writes
// them the historians' way). Date itself writes 1 B.C.E. as -1; the calendars here have a year 0.
//
// Nothing here touches Date's display state; the conversions are exact integer arithmetic,
// constexpr, and allocate nothing. Only the text functions build a std::string.
#ifndef DATELIB_CALENDARS_H
#define DATELIB_CALENDARS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <datelib/config.h>
#include <datelib/date.h>
#include <datelib/detail/civil.h>

namespace datelib {

namespace detail::civil {
// The day number of a Date: its count plus 1, in 32 bits (a count of 2^31 - 1 wraps).
constexpr std::int32_t jdn_of(const Date& d) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(d.julDate()) + 1u);
}
constexpr Date date_of(std::optional<std::int32_t> jdn) noexcept;
}  // namespace detail::civil

// A day as a calendar labels it: astronomical year, month 1 to 12, day from 1.
// {1752, 9, 14} is September 14, 1752; {-43, 3, 15} is March 15, 44 B.C.E.
struct CivilDate {
    std::int32_t year;
    std::uint8_t month;
    std::uint8_t day;
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Day of the week, numbered as Date's NDOW(): 1 = Sunday to 7 = Saturday.
enum class Weekday : std::uint8_t {
    sunday = 1,
    monday,
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday
};

// The weekday of a day number, in every calendar alike: weekday(2451545) is Weekday::saturday.
constexpr Weekday weekday(std::int32_t jdn) noexcept {
    return static_cast<Weekday>(detail::civil::weekday0(jdn) + 1);
}

// The rule that labels the days of one span of a calendar.
enum class Rule : std::uint8_t {
    julian,     // a leap year every fourth year: ... -4, 0, 4 ... (5 B.C.E., 1 B.C.E., 4 A.D.)
    gregorian,  // and not in centuries, except every fourth one: 1700 is common, 2000 leap
    swedish,    // Julian one day on, from March 1, 1700 to February 30, 1712; Julian after it
};

// One span of a calendar: from day `first` on (up to the next span's first day), `rule` labels
// the days. {2361222, Rule::gregorian} is Gregorian from September 14, 1752.
struct Span {
    std::int32_t first;
    Rule rule;
    friend constexpr bool operator==(const Span&, const Span&) = default;
};

// A range of day numbers, both ends included.
struct JdnRange {
    std::int32_t first;
    std::int32_t last;
    friend constexpr bool operator==(const JdnRange&, const JdnRange&) = default;
};

// The day a year begins on, as month and day: {3, 25} is March 25 (Lady Day).
struct YearStart {
    std::uint8_t month;
    std::uint8_t day;
    friend constexpr bool operator==(const YearStart&, const YearStart&) = default;
};

namespace detail {
struct DayLabels;
struct PatternFields;
}  // namespace detail

// ---- Patterns, as Calendar::format writes them and Calendar::parse reads them.
// A pattern is text with conversions: '%', optional flags, an optional width, an optional E or O
// modifier (accepted where glibc accepts one, and meaning nothing more), and a letter. The
// letters of strftime mean what they mean in glibc's strftime on the proleptic Gregorian
// calendar, and the same in every calendar on its own labels (its year as reckoned, its months,
// its day of the year):
//   %Y the year (astronomical: 0 is 1 B.C.E.)   %C the year / 100   %y the year % 100
//      (both rounded down: the year -43 gives -1 and 57)
//   %m month 01-12   %d day 01-31   %e day, space-padded   %j day of the year 001-366
//   %B month name  %b %h its three letters   %A weekday name  %a its three letters
//   %u weekday 1-7 from Monday   %w weekday 0-6 from Sunday
//   %U week of the year from its first Sunday, %W from its first Monday (00 before it)
//   %G %g %V the ISO 8601 week-numbering year, its last two digits, the week 01-53: ISO weeks
//      are those of the proleptic Gregorian calendar in every calendar, as ISO 8601 defines them
//   %F %Y-%m-%d   %D and %x %m/%d/%y   %n a line end   %t a tab   %% a '%'
// and the letters of this library for what historians write:
//   %L the year for people with its era: "1066", "44 B.C.E."
//   %o the year in its era: 1066, 44       %N the era word alone: "C.E.", "B.C.E."
//   %Q the year as text() writes it: "1731/32" for a day of a split year, else as %L
//   %J the Julian day number: 2299161
// Flags: '-' no padding, '_' pad with spaces, '0' with zeros, '^' upper case, '#' month and
// weekday names in upper case; a width pads to that many characters (at most 1024): %-d is "4",
// %_m " 7", %4Y "0044", %10B "   October". Numbers pad with zeros and %e with spaces to their
// digits unless a flag says otherwise; names pad with spaces. Any other letter (%K), and a '%'
// that ends the pattern, is written as it stands, as glibc does.
//   gregorian().format(2448451, "%A, %B %-d, %Y") is "Saturday, July 13, 1991";
//   julian().format(1705426, "%-d %B %L") is "15 March 44 B.C.E.".

// What Calendar::parse read: the day number and the date in the calendar's labels (the year as
// reckoned), or why the text is no day of the calendar (ParseError::none when it is one) and the
// offset of the byte where reading failed (the text's size on success). True when a day was read.
struct CivilParse {
    std::int32_t jdn;
    CivilDate date;
    ParseError error;
    std::size_t offset;
    explicit operator bool() const noexcept { return error == ParseError::none; }
};

// How a month or year step treats a day its target month lacks (January 31 plus a month).
enum class Overflow : std::uint8_t {
    clamp,  // the month's last day, as dateutil's relativedelta: February 28 (29 in a leap year)
    roll,   // the day kept and counted on past the month's end, as Date::AddMonths: March 3
};

// A calendar difference in years, months and days, as dateutil's relativedelta gives it: the
// months and days have the sign of the whole, months from -11 to 11.
struct Period {
    std::int32_t years;
    std::int32_t months;
    std::int32_t days;
    friend constexpr bool operator==(const Period&, const Period&) = default;
};

// The rules of the spans through the kernel, one switch each.
namespace detail::civil {

constexpr Ymd rule_from_jdn(Rule rule, std::int32_t jdn) noexcept {
    switch (rule) {
        case Rule::gregorian:
            return gregorian_from_jdn(jdn);
        case Rule::swedish:
            return swedish_from_jdn(jdn);
        case Rule::julian:
            break;
    }
    return julian_from_jdn(jdn);
}
constexpr std::int64_t rule_to_jdn(Rule rule, std::int32_t year, std::uint32_t month,
                                   std::uint32_t day) noexcept {
    switch (rule) {
        case Rule::gregorian:
            return gregorian_to_jdn(year, month, day);
        case Rule::swedish:
            return swedish_to_jdn(year, month, day);
        case Rule::julian:
            break;
    }
    return julian_to_jdn(year, month, day);
}
constexpr std::uint32_t rule_month_length(Rule rule, std::int32_t year,
                                          std::uint32_t month) noexcept {
    switch (rule) {
        case Rule::gregorian:
            return month_length(gregorian_leap(year), month);
        case Rule::swedish:
            return swedish_month_length(year, month);
        case Rule::julian:
            break;
    }
    return month_length(julian_leap(year), month);
}

constexpr std::optional<std::int32_t> in_range(std::int64_t jdn) noexcept {
    if (jdn < kMinJdn || jdn > kMaxJdn) return std::nullopt;
    return static_cast<std::int32_t>(jdn);
}

}  // namespace detail::civil

// A calendar: a short list of spans, each a first day and a rule, and the day its years begin
// on. A small value; copy it freely. Every day number has a date in every calendar; a date has
// a day number when a span's rule labels a day of that span with it (so the days dropped by a
// reform, or February 29 of a common year, have none).
class DATELIB_API Calendar {
  public:
    // The most spans a calendar holds: Calendar::swedish() has all four.
    static constexpr std::size_t kMaxSpans = 4;

    // The proleptic Julian calendar: Calendar::julian().civil(2299160) is {1582, 10, 4}.
    static constexpr Calendar julian() noexcept { return Calendar(Rule::julian); }
    // The proleptic Gregorian calendar, std::chrono's:
    // gregorian().civil(2299160) is {1582, 10, 14}.
    static constexpr Calendar gregorian() noexcept { return Calendar(Rule::gregorian); }
    // Julian before the day `firstGregorianJdn`, Gregorian from it: reform(2361222) is Britain's,
    // where Wednesday, September 2, 1752 was followed by Thursday, September 14.
    static constexpr Calendar reform(std::int32_t firstGregorianJdn) noexcept {
        Calendar c(Rule::julian);
        c.spans_[1] = Span{firstGregorianJdn, Rule::gregorian};
        c.count_ = 2;
        c.settle();
        return c;
    }
    // The reform of a country by the two-letter code that `ncal -p` lists ("GB", "IT", "RU" ...,
    // see regions()); an unknown code gives no value. region("IT") is the calendar of Date.
    DATELIB_API static std::optional<Calendar> region(std::string_view code) noexcept;
    // Sweden's own path, which region("SE") leaves out: no leap day in 1700, February 30, 1712
    // as the return to the Julian calendar, then Gregorian from March 1, 1753 (after February 17).
    static constexpr Calendar swedish() noexcept {
        Calendar c(Rule::julian);
        c.spans_[1] = Span{2342042, Rule::swedish};    // Swedish March 1, 1700
        c.spans_[2] = Span{2346426, Rule::julian};     // March 1, 1712
        c.spans_[3] = Span{2361390, Rule::gregorian};  // March 1, 1753
        c.count_ = 4;
        c.settle();
        return c;
    }
    // Any calendar of 1 to kMaxSpans spans in strictly increasing order of their first days; the
    // first span reaches back to the first 32-bit day whatever its `first` says, so the second
    // must begin after that day. Other lists (a first day repeated or out of order, an empty
    // span), and rules outside Rule, give no value. fromSpans of {{0, Rule::julian},
    // {2299161, Rule::gregorian}} is region("IT").
    // Any rules may follow each other, as reform() may fall on any day: where the labels go back
    // (Gregorian to Julian, or Julian to Gregorian before 200 A.D.), the dates of the days
    // labelled twice name the later day in jdn(); where they skip ahead past whole months or
    // years, those have no days. Every member answers for such calendars too, as it documents.
    static constexpr std::optional<Calendar> fromSpans(std::span<const Span> spans) noexcept {
        if (spans.empty() || spans.size() > kMaxSpans) return std::nullopt;
        for (const Span& s : spans)
            if (static_cast<unsigned>(s.rule) > static_cast<unsigned>(Rule::swedish))
                return std::nullopt;
        Calendar c(spans[0].rule);
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= c.spans_[i - 1].first) return std::nullopt;
            c.spans_[i] = spans[i];
        }
        c.count_ = static_cast<std::uint8_t>(spans.size());
        c.settle();
        return c;
    }
    // The spans, the first one starting at the first 32-bit day:
    // region("GB")->spans() is {{-2147483648, julian}, {2361222, gregorian}}.
    constexpr std::span<const Span> spans() const noexcept {
        return std::span<const Span>(spans_.data(), count_);
    }

    // The same calendar with years that begin on `start` up to the year `lastYear` (as reckoned),
    // and on January 1 after it. A start from July on opens the year in the December before (the
    // Nativity style, December 25, and the Byzantine September 1); an earlier start opens it in
    // its own January year (March 1; March 25, Lady Day, as in England to 1751). A start that is
    // no day of a common year leaves the years on January 1.
    //   region("GB")->withYearStart({3, 25}, 1751): February 11, 1732 (New Style year) is
    //   {1731, 2, 11}; 1751 runs from March 25 to December 31, and 1752 begins on January 1.
    constexpr Calendar withYearStart(
        YearStart start,
        std::int32_t lastYear = std::numeric_limits<std::int32_t>::max()) const noexcept {
        Calendar c = *this;
        if (start.month < 1 || start.month > 12 || start.day < 1 ||
            start.day > detail::civil::month_length(false, start.month) ||
            (start.month == 1 && start.day == 1)) {
            c.start_ = YearStart{1, 1};
            c.lastStartYear_ = std::numeric_limits<std::int32_t>::max();
        } else {
            c.start_ = start;
            c.lastStartYear_ = lastYear;
        }
        c.settle();
        return c;
    }
    // The day the years begin on, {1, 1} unless withYearStart set another:
    // region("GB")->withYearStart({3, 25}, 1751).yearStart() is {3, 25}.
    constexpr YearStart yearStart() const noexcept { return start_; }
    // The last year (as reckoned) that begins on yearStart(): 1751 in the calendar above.
    constexpr std::int32_t lastYearWithStart() const noexcept { return lastStartYear_; }

    // ---- Day numbers and dates.
    // The day number of a date, none for a date the calendar does not have:
    // julian().jdn({2000, 1, 1}) is 2451558; region("GB")->jdn({1752, 9, 10}) has none.
    DATELIB_DETAIL_INLINE constexpr std::optional<std::int32_t> jdn(CivilDate date) const noexcept {
        // Most dates asked for are days of the last span that every year of its rule has: one
        // pass of that rule, known without a look at the spans, answers them.
        using detail::civil::common_to_jdn;
        if (fast_ == Fast::gregorian) {
            if (const auto r = common_to_jdn<true>(date.year, date.month, date.day);
                r.ok && r.jdn >= lastFirst())
                return r.jdn;
        } else if (fast_ == Fast::julian) {
            if (const auto r = common_to_jdn<false>(date.year, date.month, date.day);
                r.ok && r.jdn >= lastFirst())
                return r.jdn;
        }
        const std::int64_t j = spannedJdn(date);
        if (j == kNone) return std::nullopt;
        return static_cast<std::int32_t>(j);
    }
    // The date of a day number: region("GB")->civil(2361222) is {1752, 9, 14}.
    constexpr CivilDate civil(std::int32_t jdn) const noexcept;
    // The date of a Date's day: julian().civil(Date(10, 15, 1582)) is {1582, 10, 5}.
    constexpr CivilDate civil(const Date& d) const noexcept {
        return civil(detail::civil::jdn_of(d));
    }
    // The Date of a date, the invalid Date when the calendar has no such day or it lies outside
    // Date's range: gregorian().toDate({1582, 10, 14}) is Date(10, 4, 1582).
    constexpr Date toDate(CivilDate date) const noexcept {
        return detail::civil::date_of(jdn(date));
    }

    // ---- Months and years. These take the year as January begins it whatever the year start
    // (the February of 1731/32 is February 1732), since a month is a month of the rules.
    // The first and last day of a month, none for a month the calendar has no day of:
    // region("GB")->monthDays(1752, 9) is {2361220, 2361238}, 19 days. Where the labels go back,
    // the days between a month's first and last can include days labelled again as the month
    // before; every function of months counts the days of that range.
    constexpr std::optional<JdnRange> monthDays(std::int32_t year, unsigned month) const noexcept;
    // The days of a month, 0 for none: daysInMonth(1752, 9) is 19 in region("GB"), 30 in
    // gregorian(); swedish().daysInMonth(1712, 2) is 30.
    constexpr int daysInMonth(std::int32_t year, unsigned month) const noexcept {
        const std::optional<JdnRange> r = monthDays(year, month);
        return r ? static_cast<int>(r->last - r->first + 1) : 0;
    }
    // Whether the year has a February 29: julian().isLeapYear(1900) is true, gregorian()'s false;
    // swedish().isLeapYear(1700) is false.
    constexpr bool isLeapYear(std::int32_t year) const noexcept;
    // The n-th (1 to 5) given weekday of a month, none when the month has fewer, for n outside 1
    // to 5 or a weekday outside Weekday:
    // gregorian().nthWeekday(2024, 11, Weekday::thursday, 4) is 2460643 (November 28, 2024).
    constexpr std::optional<std::int32_t> nthWeekday(std::int32_t year, unsigned month, Weekday wd,
                                                     unsigned n) const noexcept;
    // The last given weekday of a month, none when the month has none (a month a reform cut to
    // less than a week) or the weekday is outside Weekday:
    // gregorian().lastWeekday(2024, 5, Weekday::monday) is 2460458 (May 27, 2024).
    constexpr std::optional<std::int32_t> lastWeekday(std::int32_t year, unsigned month,
                                                      Weekday wd) const noexcept;

    // ---- Years as reckoned (these follow the year start).
    // The first and last day of a year, none for a year the calendar has no day of (one a reform
    // skipped, or beyond the 32-bit days):
    // region("GB")->withYearStart({3, 25}, 1751).yearDays(1751) is {2360694, 2360975}, 282 days.
    // The year holding the first or last 32-bit day ends there.
    // Where the labels go back, the range runs from the year's first day to its last, days
    // labelled again as the year before among them.
    constexpr std::optional<JdnRange> yearDays(std::int32_t year) const noexcept;
    // The days from a year's first to its last, 0 for none: region("GB")->daysInYear(1752) is 355.
    constexpr int daysInYear(std::int32_t year) const noexcept {
        const std::optional<JdnRange> r = yearDays(year);
        // A year's days lie in one year of each span's rule, and the rules' labels of a day
        // differ by some 45,000 days at most over the 32-bit range: far inside int.
        return r ? static_cast<int>(std::int64_t{r->last} - r->first + 1) : 0;
    }
    // The day of its year, from 1 to daysInYear of that year:
    // region("GB")->dayOfYear(2361222) (September 14, 1752) is 247.
    constexpr int dayOfYear(std::int32_t jdn) const noexcept;
    // The weekday of a date, none for a date the calendar does not have:
    // region("GB")->weekday({1752, 9, 14}) is Weekday::thursday.
    constexpr std::optional<Weekday> weekday(CivilDate date) const noexcept {
        const std::optional<std::int32_t> j = jdn(date);
        if (!j) return std::nullopt;
        return datelib::weekday(*j);
    }

    // ---- Text.
    // The date of a day number in words, with both years for a day between January 1 and a later
    // year start, or between an earlier start and December 31:
    // region("GB")->withYearStart({3, 25}, 1751).text(2353712) is "February 11, 1731/32",
    // julian().text(1705426) is "March 15, 44 B.C.E.".
    DATELIB_API std::string text(std::int32_t jdn) const;

    // The day's text by a pattern (see Patterns above), as snprintf writes: at most size - 1
    // characters and a terminating zero into `out`, none when size is 0; returns the length of
    // the whole text. region("GB")->format(2361222, "%a %-d %b %Y") writes "Thu 14 Sep 1752".
    std::size_t format(char* out, std::size_t size, std::int32_t jdn,
                       std::string_view pattern) const noexcept;
    // The same text as a string: julian().format(2299160, "%F") is "1582-10-04".
    std::string format(std::int32_t jdn, std::string_view pattern) const;

    // Reads one date in this calendar's labels, white space around it ignored: every form
    // Date::parse reads (ISO 8601 with astronomical years, "7/13/1991", "7-13-1991",
    // "13 July 1991", "Saturday, July 13, 1991", "July 13, 1991", names in any case, in full or by
    // three letters, era words), the weekday checked against this calendar's day; both years of
    // a split year ("February 11, 1731/32", which must be those of the day); and ISO 8601 week
    // and ordinal dates ("1991-W28-6", "1991-194") of the proleptic Gregorian calendar, as ISO
    // defines them. A day the calendar lacks is refused with its reason: region("GB")->parse(
    // "September 5, 1752") gives ParseError::reform_gap, gregorian().parse("2/29/1900")
    // ParseError::day_not_in_month.
    CivilParse parse(std::string_view text) const noexcept;
    // Reads text as format() writes it by `pattern` (see Patterns above): the same letters, names
    // in any case, full or abbreviated, numbers after any spaces and of as many digits as their
    // letter writes at most (%-d one or two; %Y any number unless a conversion follows at once,
    // then four), white space in the pattern for any white space. The fields must name one day
    // (a year with a month and a day, or a day of the year, or a week and a weekday; an ISO week
    // date; %J), and every other field given must agree with it.
    // julian().parse("15 March 44 B.C.E.", "%-d %B %L").jdn is 1705426.
    CivilParse parse(std::string_view text, std::string_view pattern) const noexcept;
    // Reads a date by `pattern` at the start of `text`, whatever follows it, as a reader of dates
    // inside lines wants: the day parse(text, pattern) gives for the text up to where the
    // pattern's reading ended, and in `offset` that end, white space before it left out. The
    // text is read once. gregorian().parsePrefix("13/07/1991 Lady Day", "%d/%m/%Y").offset is 10.
    CivilParse parsePrefix(std::string_view text, std::string_view pattern) const noexcept;

    // ---- Month and year steps, on the months as the rules label them (the year as January
    // begins it, whatever the year start). A step that lands on a day the calendar lacks (a
    // reform's gap) moves to the first day after the gap; no value past the 32-bit days.
    // gregorian().addMonths(jdn of January 31, 2024, 1, Overflow::clamp) is February 29, 2024;
    // with Overflow::roll, March 2. region("GB")->addMonths(jdn of August 5, 1752, 1, ...) is
    // September 14, 1752.
    DATELIB_DETAIL_INLINE constexpr std::optional<std::int32_t> addMonths(
        std::int32_t jdn, std::int32_t n, Overflow o) const noexcept {
        const std::int64_t j = stepMonths(jdn, n, o);
        if (j == kNone) return std::nullopt;
        return static_cast<std::int32_t>(j);
    }
    // n years of twelve months: region("GB")->addYears(jdn of February 20, 1700, 1, ...) is
    // February 20, 1701 (Julian).
    DATELIB_DETAIL_INLINE constexpr std::optional<std::int32_t> addYears(
        std::int32_t jdn, std::int32_t n, Overflow o) const noexcept {
        const std::int64_t j = stepMonths(jdn, std::int64_t{n} * 12, o);
        if (j == kNone) return std::nullopt;
        return static_cast<std::int32_t>(j);
    }
    // The years, months and days from `from` to `to`, as relativedelta(to, from) counts them in
    // this calendar: the most whole months that addMonths(from, months, Overflow::clamp) does not
    // carry past `to`, then the days left. Adding it back (12 * years + months with clamp, then
    // the days) gives `to`. gregorian().between(jdn of January 31, 2024, jdn of March 1, 2024)
    // is {0, 1, 1}.
    Period between(std::int32_t from, std::int32_t to) const noexcept;

    // Calendars are equal when their spans and year starts are:
    // Calendar::region("US") == Calendar::region("GB").
    friend constexpr bool operator==(const Calendar&, const Calendar&) = default;

    // The last day number that Date holds (December 31, 32767).
    static constexpr std::int32_t kLastDateJdn = datelib::kLastDateJdn;

  private:
    // (kNone when there is none: a plain integer returns in a register, where an optional
    // written in parts and read whole would stall the caller.)
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

    explicit constexpr Calendar(Rule first) noexcept
        : spans_{{{std::numeric_limits<std::int32_t>::min(), first}}} {
        settle();
    }

    // The road of jdn() and civil() for the days of the last span when the years begin on
    // January 1 and its rule is Julian or Gregorian: set by every maker of a calendar from its
    // spans and year start, so those members need not look at them for the common case.
    enum class Fast : std::uint8_t { none, julian, gregorian };
    constexpr void settle() noexcept {
        const Span& last = spans_[count_ - 1u];
        lastFirst_ = last.first;
        fast_ = !(start_ == YearStart{1, 1})   ? Fast::none
                : last.rule == Rule::gregorian ? Fast::gregorian
                : last.rule == Rule::julian    ? Fast::julian
                                               : Fast::none;
    }
    constexpr std::int32_t lastFirst() const noexcept { return lastFirst_; }
    // jdn() and civil() for every other case, through the spans and the year start.
    DATELIB_DETAIL_NOINLINE constexpr std::int64_t spannedJdn(CivilDate date) const noexcept {
        return start_ == YearStart{1, 1} ? januaryJdn(date.year, date.month, date.day)
                                         : reckonedJdn(date);
    }
    DATELIB_DETAIL_NOINLINE constexpr CivilDate spannedCivil(std::int32_t jdn) const noexcept {
        const detail::civil::Ymd d = label(jdn);
        return CivilDate{reckon(d.year, d.month, d.day), static_cast<std::uint8_t>(d.month),
                         static_cast<std::uint8_t>(d.day)};
    }

    // The date by the rules alone, with January years.
    constexpr detail::civil::Ymd label(std::int32_t jdn) const noexcept;
    // The day number of a date by the rules alone, with January years, kNone for none: the last
    // span tried once, then the earlier spans. Most dates asked for are of the last span, which
    // one checked pass of its rule answers; the rest are kept out of line, so that the common
    // case needs no registers saved for them.
    DATELIB_DETAIL_INLINE constexpr std::int64_t januaryJdn(std::int32_t year, std::uint32_t month,
                                                            std::uint32_t day) const noexcept {
        const std::int64_t j = lastSpanJdn(year, month, day);
        if (j != kNone || count_ == 1) return j;
        return earlierSpansJdn(year, month, day);
    }
    DATELIB_DETAIL_INLINE constexpr std::int64_t lastSpanJdn(std::int32_t year, std::uint32_t month,
                                                             std::uint32_t day) const noexcept;
    DATELIB_DETAIL_NOINLINE constexpr std::int64_t earlierSpansJdn(
        std::int32_t year, std::uint32_t month, std::uint32_t day) const noexcept {
        // Later spans first: where a reform went back in the labels, a date names the day of the
        // later span.
        for (std::size_t i = count_ - 1u; i-- > 0;)
            if (const std::int64_t j =
                    spanJdn(i, std::int64_t{spans_[i + 1].first} - 1, year, month, day);
                j != kNone)
                return j;
        return kNone;
    }
    // The day of span i (ending on day hi) that the date labels by the span's rule, kNone if none.
    DATELIB_DETAIL_NOINLINE constexpr std::int64_t spanJdn(std::size_t i, std::int64_t hi,
                                                           std::int32_t year, std::uint32_t month,
                                                           std::uint32_t day) const noexcept {
        using namespace detail::civil;
        if (month - 1 > 11 || day - 1 > 30) return kNone;
        const Rule rule = spans_[i].rule;
        const std::int64_t lo = i == 0 ? kMinJdn : spans_[i].first;
        const std::int64_t j = rule_to_jdn(rule, year, month, day);
        if (j < lo || j > hi || day > rule_month_length(rule, year, month)) return kNone;
        return j;
    }
    // The day number of a date with the year as reckoned, for a year start other than January 1.
    DATELIB_DETAIL_NOINLINE constexpr std::int64_t reckonedJdn(CivilDate date) const noexcept {
        std::int64_t year = date.year;
        const std::int64_t md = date.month * 64 + date.day;
        const std::int64_t start = start_.month * 64 + start_.day;
        // The January year of the day: a day before an early start is in the next one, a day from
        // a late start on in the one before.
        if (lateStart()) {
            if (md >= start && year <= lastStartYear_) --year;
        } else {
            if (md < start && year + 1 <= lastStartYear_) ++year;
        }
        if (year < detail::civil::kMinJdn || year > detail::civil::kMaxJdn) return kNone;
        const std::int64_t j = januaryJdn(static_cast<std::int32_t>(year), date.month, date.day);
        // Around the last year with the start, some dates name no day (1751 has no February).
        if (j == kNone ||
            reckon(static_cast<std::int32_t>(year), date.month, date.day) != date.year)
            return kNone;
        return j;
    }
    // The year as reckoned of a date with January year `year`.
    constexpr std::int32_t reckon(std::int32_t year, std::uint32_t month,
                                  std::uint32_t day) const noexcept;
    constexpr bool lateStart() const noexcept { return start_.month >= 7; }
    // The first day on or after the given date with January year, none past the last 32-bit day.
    constexpr std::optional<std::int32_t> firstOnOrAfter(std::int32_t year, std::uint32_t month,
                                                         std::uint32_t day) const noexcept;
    // The day number that a rule gives the first day of a year as reckoned (it may lie outside
    // 32 bits, and in another span); `year` within kYearReach of 0, or one past it.
    constexpr std::int64_t ruleYearBegin(Rule rule, std::int64_t year) const noexcept;
    // The days a rule labels within a year as reckoned, or within a month, hulled over the spans.
    template <typename RuleRange>
    constexpr std::optional<JdnRange> spanHull(RuleRange ruleRange) const noexcept;
    // Years beyond this distance from 0 have no 32-bit day in any rule (the 32-bit days run from
    // about the year -5884323 to 5874898).
    static constexpr std::int32_t kYearReach = std::int32_t{1} << 23;
    // The labels of a day, for the pattern engine.
    detail::DayLabels labels(std::int32_t jdn) const noexcept;
    // The day of fields a pattern read, and the reason there is none. Its argument is internal,
    // so the shared library keeps it out of its interface.
    DATELIB_DETAIL_HIDDEN CivilParse resolve(const detail::PatternFields& fields) const noexcept;
    // The day of a date whose fields give both years of a split year, kNone for none.
    DATELIB_DETAIL_HIDDEN std::int64_t dualYearDay(const detail::PatternFields& fields,
                                                   CivilDate date) const noexcept;
    // parse(text, pattern) by the full reader, out of line: the road of every text that the
    // common letters do not read straight, refusals among them.
    DATELIB_DETAIL_NOINLINE CivilParse parseInFull(std::string_view text,
                                                   std::string_view pattern) const noexcept;
    // Why the calendar has no day of a date of months 1 to 12 and days 1 to 31.
    ParseError missingDayReason(CivilDate date) const noexcept;
    // The day `months` months on from the label of `jdn`, kNone past the 32-bit days; a day
    // the target month lacks by overflow or a reform's gap takes the road out of line.
    DATELIB_DETAIL_INLINE constexpr std::int64_t stepMonths(std::int32_t jdn, std::int64_t months,
                                                            Overflow o) const noexcept;
    // The step by the last span's rule alone, kNone where it cannot answer (a step beyond the
    // kernel's 32-bit years, or into a month not wholly in the span), which the road through
    // the spans then takes.
    template <bool Gregorian>
    DATELIB_DETAIL_INLINE constexpr std::int64_t lastRuleMonths(std::int32_t jdn,
                                                                std::int32_t months,
                                                                Overflow o) const noexcept;
    DATELIB_DETAIL_NOINLINE constexpr std::int64_t spannedMonths(std::int32_t day,
                                                                 std::int64_t months,
                                                                 Overflow o) const noexcept {
        using namespace detail::civil;
        const Ymd from = label(day);
        const std::int64_t index = std::int64_t{from.year} * 12 + (from.month - 1) + months;
        const std::int64_t year = floor_div(index, 12);
        if (year < kMinJdn || year > kMaxJdn) return kNone;
        const auto y = static_cast<std::int32_t>(year);
        const auto m = static_cast<std::uint32_t>(index - year * 12 + 1);
        if (const std::int64_t j = januaryJdn(y, m, from.day); j != kNone) return j;
        return stepIntoGap(y, m, from.day, o);
    }
    DATELIB_DETAIL_NOINLINE std::int64_t stepIntoGap(std::int32_t year, std::uint32_t month,
                                                     std::uint32_t day, Overflow o) const noexcept;

    std::array<Span, kMaxSpans> spans_{};
    std::uint8_t count_ = 1;
    YearStart start_{1, 1};
    Fast fast_ = Fast::none;  // in the byte before lastStartYear_, which the layout leaves free
    std::int32_t lastStartYear_ = std::numeric_limits<std::int32_t>::max();
    // The last span's first day, for the fast road's one comparison.
    std::int32_t lastFirst_ = std::numeric_limits<std::int32_t>::min();
};

// A country's reform as `ncal -p` lists it: its code and name, the last Julian day and the
// first Gregorian day number. {"GB", "United Kingdom", {1752, 9, 2}, 2361222}.
struct Region {
    std::string_view code;
    std::string_view name;
    CivilDate lastJulian;
    std::int32_t firstGregorianJdn;
    // The region's calendar, Calendar::reform(firstGregorianJdn): regions()[14].calendar() is
    // Britain's.
    constexpr Calendar calendar() const noexcept { return Calendar::reform(firstGregorianJdn); }
};

// Every region, in order of code: regions()[0] is {"AL", "Albania", {1912, 11, 30}, 2419751}.
DATELIB_API std::span<const Region> regions() noexcept;

// A year for people: yearText(1752) is "1752", yearText(0) is "1 B.C.E.", yearText(-43) is
// "44 B.C.E.".
DATELIB_API std::string yearText(std::int32_t year);
// A date in words, year as yearText writes it: dateText({-43, 3, 15}) is "March 15, 44 B.C.E.".
// A month outside 1 to 12 writes "invalid date".
DATELIB_API std::string dateText(CivilDate date);

// ---- Easter.
enum class Computus {
    gregorian,  // the Gregorian tables (Western churches)
    julian,     // the Julian tables of the Council of Nicaea (the Orthodox churches)
};
// The day number of Easter Sunday of a year: easterJdn(2024, Computus::gregorian) is 2460401
// (March 31, 2024); easterJdn(2024, Computus::julian) is 2460436 (April 22, 2024 Julian, May 5
// Gregorian). The Gregorian tables run proleptic before 1583; a year whose Easter lies outside
// the 32-bit day numbers (beyond some 5.8 million years from now) gives none.
constexpr std::optional<std::int32_t> easterJdn(std::int32_t year, Computus computus) noexcept;
// The same day as a Date, in Date's own calendar, the invalid date outside Date's range:
// easter(2024, Computus::julian) is 5/5/2024, easter(1000, Computus::julian) is 3/31/1000.
constexpr Date easter(int year, Computus computus) noexcept;

// ---- ISO 8601 weeks, on the proleptic Gregorian calendar: weeks begin on Monday, and week 1 of
// a year is the week with its first Thursday.
struct IsoWeekDate {
    std::int32_t year;
    std::uint8_t week;     // 1 to 53
    std::uint8_t weekday;  // 1 = Monday to 7 = Sunday
    friend constexpr bool operator==(const IsoWeekDate&, const IsoWeekDate&) = default;
};
// The ISO week date of a day number: isoWeek(2451545) (January 1, 2000) is {1999, 52, 6}.
constexpr IsoWeekDate isoWeek(std::int32_t jdn) noexcept;
// The ISO week date of a Date: isoWeek(Date(12, 29, 2008)) is {2009, 1, 1}.
constexpr IsoWeekDate isoWeek(const Date& d) noexcept;
// The day number of an ISO week date, none for week 53 of a 52-week year, week 0 or a weekday
// outside 1 to 7: isoWeekJdn({2009, 1, 1}) is 2454830.
constexpr std::optional<std::int32_t> isoWeekJdn(IsoWeekDate w) noexcept;
// The Date of an ISO week date, the invalid date when there is none or it lies outside Date's
// range: fromIsoWeek({2009, 1, 1}) is 12/29/2008.
constexpr Date fromIsoWeek(IsoWeekDate w) noexcept;

// ---- Implementation.

constexpr detail::civil::Ymd Calendar::label(std::int32_t jdn) const noexcept {
    std::size_t i = count_ - 1u;
    while (i > 0 && jdn < spans_[i].first) --i;
    return detail::civil::rule_from_jdn(spans_[i].rule, jdn);
}

constexpr std::int64_t Calendar::lastSpanJdn(std::int32_t year, std::uint32_t month,
                                             std::uint32_t day) const noexcept {
    using namespace detail::civil;
    const std::size_t last = count_ - 1u;
    const Span& span = spans_[last];
    if (span.rule != Rule::swedish) {
        // The first span's first day is the first 32-bit day: every day number is on or after it.
        const CheckedJdn r = checked_to_jdn(span.rule == Rule::gregorian, year, month, day);
        if (r.ok && r.jdn >= span.first) return r.jdn;
        // A year of the checked pass has no such day in this span; a far year takes wide steps.
        if (in_fast_years(year)) return kNone;
    }
    return spanJdn(last, kMaxJdn, year, month, day);
}

constexpr std::int32_t Calendar::reckon(std::int32_t year, std::uint32_t month,
                                        std::uint32_t day) const noexcept {
    if (start_.month == 1 && start_.day == 1) return year;
    const std::int64_t md = month * 64 + day;
    const std::int64_t start = start_.month * 64 + start_.day;
    // The year that holds this day begins on the start when its number is lastStartYear_ or less.
    if (lateStart()) {
        if (md >= start && std::int64_t{year} + 1 <= lastStartYear_ &&
            year < std::numeric_limits<std::int32_t>::max())
            return year + 1;
    } else {
        if (md < start && year <= lastStartYear_ && year > std::numeric_limits<std::int32_t>::min())
            return year - 1;
    }
    return year;
}

constexpr CivilDate Calendar::civil(std::int32_t jdn) const noexcept {
    using namespace detail::civil;
    const auto date = [](Ymd d) {
        return CivilDate{d.year, static_cast<std::uint8_t>(d.month),
                         static_cast<std::uint8_t>(d.day)};
    };
    if (fast_ == Fast::gregorian && jdn >= lastFirst()) return date(gregorian_from_jdn(jdn));
    if (fast_ == Fast::julian && jdn >= lastFirst()) return date(julian_from_jdn(jdn));
    return spannedCivil(jdn);
}

template <typename RuleRange>
constexpr std::optional<JdnRange> Calendar::spanHull(RuleRange ruleRange) const noexcept {
    using namespace detail::civil;
    std::int64_t first = kMaxJdn + 1;
    std::int64_t last = kMinJdn - 1;
    for (std::size_t i = 0; i < count_; ++i) {
        const Rule rule = spans_[i].rule;
        const auto [a, b] = ruleRange(rule);  // as the rule labels every day
        const std::int64_t lo = i == 0 ? kMinJdn : spans_[i].first;
        const std::int64_t hi = i + 1 < count_ ? std::int64_t{spans_[i + 1].first} - 1 : kMaxJdn;
        const std::int64_t from = a > lo ? a : lo;
        const std::int64_t to = b < hi ? b : hi;
        if (from > to) continue;
        if (from < first) first = from;
        if (to > last) last = to;
    }
    if (first > last) return std::nullopt;
    return JdnRange{static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
}

template <bool Gregorian>
constexpr std::int64_t Calendar::lastRuleMonths(std::int32_t day, std::int32_t months,
                                                Overflow o) const noexcept {
    using namespace detail::civil;
    // The days of the kernel's reverse count (years -4712 to some 730,000), in the computational
    // calendar whose years begin on March 1: months counted on there need no turn of the year
    // at January, and the sum back to a day number takes them as they are.
    const std::uint64_t count = reverse_count(day);
    if (count >= reverse::kReverseLimit) return kNone;
    const auto c = static_cast<std::uint32_t>(count);
    const Ymd from = reverse::march_from_days_back(Gregorian ? reverse::gregorian_days_back(c)
                                                             : reverse::julian_days_back(c));
    // Months counted from March of the year -2^24 come to some 2^27.6 for these years, so that a
    // 32-bit step n lands below 2^31 + 2^28, and a step back lands below 0 only to wrap to 2^31
    // or more: one unsigned 32-bit division splits the count into year and month, the target
    // year's exactly or, wrapped, one far outside the kernel's 32-bit sum, which the check of
    // `u` (the years from -4800 where that sum counts from) leaves to the road through the spans.
    constexpr std::int32_t kYears = std::int32_t{1} << 24;
    const auto index = static_cast<std::uint32_t>((from.year + kYears) * 12) + from.month - 3 +
                       static_cast<std::uint32_t>(months);
    const std::uint32_t u = index / 12 - static_cast<std::uint32_t>(kYears + kFastFirstYear);
    const std::uint32_t m = index % 12 + 3;
    if (u >= static_cast<std::uint32_t>(kFastLastYear - kFastFirstYear)) return kNone;
    // Past a shorter month's end, roll counts the days on from its last, as the sum does by
    // itself; clamp keeps the last. (February, month 14, is of the January year u + 1.)
    std::uint32_t d = from.day;
    if (o == Overflow::clamp) {
        const bool leap = Gregorian ? gregorian_leap(u + 1) : julian_leap(u + 1);
        const std::uint32_t length = month_length(leap, m > 12 ? m - 12 : m);
        d = d < length ? d : length;
    }
    const std::int64_t j = std::int64_t{march_days<std::uint32_t>(Gregorian, u, m, d)} +
                           cycle_of(Gregorian).fast_march0();
    // The whole month in the span: its first day is.
    return j - (d - 1) >= lastFirst() ? j : kNone;
}

constexpr std::int64_t Calendar::stepMonths(std::int32_t day, std::int64_t months,
                                            Overflow o) const noexcept {
    // Most days stepped from are of the last span, Julian or Gregorian, and land in it: the
    // month counted on from the day's label by its rule alone, the day found by the same rule,
    // inline; every other step takes the road through the spans, out of line.
    if (day >= lastFirst() && months == static_cast<std::int32_t>(months)) {
        const auto n = static_cast<std::int32_t>(months);
        const Rule rule = spans_[count_ - 1u].rule;
        if (rule == Rule::gregorian) {
            if (const std::int64_t j = lastRuleMonths<true>(day, n, o); j != kNone) return j;
        } else if (rule == Rule::julian) {
            if (const std::int64_t j = lastRuleMonths<false>(day, n, o); j != kNone) return j;
        }
    }
    return spannedMonths(day, months, o);
}

constexpr std::optional<JdnRange> Calendar::monthDays(std::int32_t year,
                                                      unsigned month) const noexcept {
    using namespace detail::civil;
    if (month < 1 || month > 12) return std::nullopt;
    return spanHull([year, month](Rule rule) {
        const std::int64_t a = rule_to_jdn(rule, year, month, 1);
        return std::array<std::int64_t, 2>{a, a + rule_month_length(rule, year, month) - 1};
    });
}

constexpr bool Calendar::isLeapYear(std::int32_t year) const noexcept {
    return januaryJdn(year, 2, 29) != kNone;
}

constexpr std::optional<std::int32_t> Calendar::nthWeekday(std::int32_t year, unsigned month,
                                                           Weekday wd, unsigned n) const noexcept {
    if (n < 1 || n > 5) return std::nullopt;
    const std::optional<JdnRange> r = monthDays(year, month);
    if (!r) return std::nullopt;
    const std::uint32_t want = static_cast<std::uint32_t>(wd) - 1u;
    const std::uint32_t ahead = (want + 7u - detail::civil::weekday0(r->first)) % 7u;
    const std::int64_t j = std::int64_t{r->first} + ahead + 7 * std::int64_t{n - 1};
    if (want > 6 || j > r->last) return std::nullopt;
    return static_cast<std::int32_t>(j);
}

constexpr std::optional<std::int32_t> Calendar::lastWeekday(std::int32_t year, unsigned month,
                                                            Weekday wd) const noexcept {
    const std::optional<JdnRange> r = monthDays(year, month);
    const std::uint32_t want = static_cast<std::uint32_t>(wd) - 1u;
    if (!r || want > 6) return std::nullopt;
    const std::uint32_t back = (detail::civil::weekday0(r->last) + 7u - want) % 7u;
    const std::int64_t j = std::int64_t{r->last} - back;
    if (j < r->first) return std::nullopt;
    return static_cast<std::int32_t>(j);
}

constexpr std::optional<std::int32_t> Calendar::firstOnOrAfter(std::int32_t year,
                                                               std::uint32_t month,
                                                               std::uint32_t day) const noexcept {
    // The day itself, or the next one in its month that a reform left in place.
    for (std::uint32_t d = day; d <= 31; ++d)
        if (const std::int64_t j = januaryJdn(year, month, d); j != kNone)
            return static_cast<std::int32_t>(j);
    // Else the first day of the next month that has one, within a year.
    for (int k = 1; k <= 12; ++k) {
        const std::int64_t mm = month - 1 + k;
        const std::int64_t y = year + mm / 12;
        if (y > detail::civil::kMaxJdn) return std::nullopt;
        if (const std::optional<JdnRange> r =
                monthDays(static_cast<std::int32_t>(y), static_cast<unsigned>(mm % 12 + 1)))
            return r->first;
    }
    return std::nullopt;
}

constexpr std::int64_t Calendar::ruleYearBegin(Rule rule, std::int64_t year) const noexcept {
    using namespace detail::civil;
    if ((start_.month == 1 && start_.day == 1) || year > lastStartYear_)
        return rule_to_jdn(rule, static_cast<std::int32_t>(year), 1, 1);
    // A late start opens the year in the December before.
    const std::int64_t january_year = lateStart() ? year - 1 : year;
    return rule_to_jdn(rule, static_cast<std::int32_t>(january_year), start_.month, start_.day);
}

constexpr std::optional<JdnRange> Calendar::yearDays(std::int32_t year) const noexcept {
    if (year < -kYearReach || year > kYearReach) return std::nullopt;
    // In each span the year is the days from the rule's first day of it to the day before its
    // first day of the next: labels only go forward within a rule.
    return spanHull([this, year](Rule rule) {
        return std::array<std::int64_t, 2>{ruleYearBegin(rule, year),
                                           ruleYearBegin(rule, std::int64_t{year} + 1) - 1};
    });
}

constexpr int Calendar::dayOfYear(std::int32_t jdn) const noexcept {
    // The year of a day always has days, this one among them.
    const std::optional<JdnRange> r = yearDays(civil(jdn).year);
    return r ? static_cast<int>(std::int64_t{jdn} - r->first + 1) : 0;
}

constexpr std::optional<std::int32_t> easterJdn(std::int32_t year, Computus computus) noexcept {
    using namespace detail::civil;
    const std::int64_t y = year;
    if (computus == Computus::julian) {
        const std::int64_t a = floor_mod(y, 4), b = floor_mod(y, 7), c = floor_mod(y, 19);
        const std::int64_t d = (19 * c + 15) % 30;
        const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
        const std::int64_t f = d + e + 114;
        return in_range(julian_to_jdn(year, static_cast<std::uint32_t>(f / 31),
                                      static_cast<std::uint32_t>(f % 31 + 1)));
    }
    // The anonymous Gregorian algorithm, with floor division so that it runs before the year 0.
    const std::int64_t a = floor_mod(y, 19);
    const std::int64_t b = floor_div(y, 100), c = floor_mod(y, 100);
    const std::int64_t d = floor_div(b, 4), e = floor_mod(b, 4);
    const std::int64_t f = floor_div(b + 8, 25);
    const std::int64_t g = floor_div(b - f + 1, 3);
    const std::int64_t h = floor_mod(19 * a + b - d - g + 15, 30);
    const std::int64_t i = c / 4, k = c % 4;
    const std::int64_t l = floor_mod(32 + 2 * e + 2 * i - h - k, 7);
    const std::int64_t m = (a + 11 * h + 22 * l) / 451;
    const std::int64_t n = h + l - 7 * m + 114;
    return in_range(gregorian_to_jdn(year, static_cast<std::uint32_t>(n / 31),
                                     static_cast<std::uint32_t>(n % 31 + 1)));
}

constexpr IsoWeekDate isoWeek(std::int32_t jdn) noexcept {
    using namespace detail::civil;
    // ISO weekday, 1 = Monday; the Thursday of the same week decides the year.
    const std::uint32_t wd = (weekday0(jdn) + 6) % 7 + 1;
    const std::int64_t thursday = std::int64_t{jdn} + 4 - wd;
    const std::int32_t year = gregorian_from_jdn(thursday).year;
    const std::int64_t jan1 = gregorian_to_jdn(year, 1, 1);
    return IsoWeekDate{year, static_cast<std::uint8_t>((thursday - jan1) / 7 + 1),
                       static_cast<std::uint8_t>(wd)};
}

constexpr std::optional<std::int32_t> isoWeekJdn(IsoWeekDate w) noexcept {
    using namespace detail::civil;
    if (w.week < 1 || w.week > 53 || w.weekday < 1 || w.weekday > 7) return std::nullopt;
    // January 4 is always in week 1; its Monday starts the year's weeks.
    const std::int64_t jan4 = gregorian_to_jdn(w.year, 1, 4);
    const std::int64_t monday1 = jan4 - (static_cast<std::int64_t>(floor_mod(jan4 + 1, 7)) + 6) % 7;
    if (w.week == 53) {
        const std::int64_t next_jan4 = gregorian_to_jdn(w.year, 12, 28) + 7;  // January 4 after
        const std::int64_t next_monday1 =
            next_jan4 - (static_cast<std::int64_t>(floor_mod(next_jan4 + 1, 7)) + 6) % 7;
        if (next_monday1 - monday1 < 53 * 7) return std::nullopt;
    }
    const std::int64_t j = monday1 + 7 * (w.week - 1) + (w.weekday - 1);
    if (j < kMinJdn || j > kMaxJdn) return std::nullopt;
    return static_cast<std::int32_t>(j);
}

// A day number as a Date, the invalid date outside Date's range.
constexpr Date detail::civil::date_of(std::optional<std::int32_t> jdn) noexcept {
    if (!jdn || *jdn < kFirstDateJdn || *jdn > kLastDateJdn) return Date();
    return Date(static_cast<long>(*jdn - 1));
}

constexpr Date easter(int year, Computus computus) noexcept {
    return detail::civil::date_of(easterJdn(year, computus));
}

constexpr IsoWeekDate isoWeek(const Date& d) noexcept { return isoWeek(detail::civil::jdn_of(d)); }

constexpr Date fromIsoWeek(IsoWeekDate w) noexcept { return detail::civil::date_of(isoWeekJdn(w)); }

}  // namespace datelib

#endif  // DATELIB_CALENDARS_H
