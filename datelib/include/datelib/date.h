// datelib: a calendar date that holds a running day count and its month, day and year.
//
// The calendar is the Julian calendar up to Thursday, October 4, 1582 and the Gregorian calendar
// from Friday, October 15, 1582, the next day of the count. Years before the year 1 are negative
// (-1 is 1 B.C.E.); there is no year 0 in the count, and a stored year 0 converts like -1. The
// range runs from January 1, 4713 B.C.E. (day count 0) to December 31, 32767 (day count 13689324).
//
// Widths. Where a member takes an `int`, the value is a 16-bit quantity: only its low 16 bits are
// read. Where it takes a `long`, only its low 32 bits are read. Sums and differences wrap at those
// widths; month and day are 8-bit fields and keep the low 8 bits of what they are given.
//
// Display state. The display format and the option bits are class-wide: one set per program,
// shared by every date and by every thread, so set them while no other thread formats. The text
// buffer `cbuf` is one per thread: a returned `char*` points into the calling thread's `cbuf` and
// is valid only until that thread's next formatting call on any date. The checked functions
// (isValid, formatTo, toString, isoTo, toIso, parse, operator>>) read and write no class-wide
// state.
//
// How this header is laid out. The class declares its members and holds no bodies; the bodies
// that are inline follow it in one section. One rule decides which: whatever is calendar
// arithmetic alone, touching no class-wide state and no platform (making or setting a date from
// fields, a day count, a record or a copy, the two conversions, day arithmetic, comparisons, and
// the queries and adjusters), is constexpr and so defined here. Whatever touches the display state,
// text or the platform (formatting, parsing, today's date, Set()) is compiled in src/, one file per
// behaviour. The std::chrono interop is in <datelib/chrono.h>, so that this header stays light.
#ifndef DATELIB_DATE_H
#define DATELIB_DATE_H

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
// Also declares std::hash, which the specialisation at the end needs.
#include <string_view>

#include <datelib/config.h>
#include <datelib/detail/calendar.h>

namespace datelib {

// Display formats: the values of `Date::DisplayFormat` and of `formatDate`'s argument. Any other
// value writes `MDY`.
inline constexpr int MDY = 0;       // 7/13/1991
inline constexpr int DAY = 1;       // Saturday
inline constexpr int MONTH = 2;     // July
inline constexpr int FULL = 3;      // Saturday, July 13, 1991
inline constexpr int EUROPEAN = 4;  // 13 July 1991

// Option bits of `Date::DisplayOptions`.
inline constexpr int SUPPRESS_CENTURY = 0x02;  // MDY writes 91 for 1991, 00 for 2000; 1899 stays
inline constexpr int ABBREVIATE = 0x04;        // names are cut to three letters: Sat, Jul

// The operating system's date record: day of the month, month, full year, day of the week
// (0 = Sunday). Dates read the first three members; every record a date produces has weekday 0.
struct dosdate_t {
    unsigned char day;        // 1-31
    unsigned char month;      // 1-12
    unsigned short year;      // the full year, such as 1991
    unsigned char dayofweek;  // 0 = Sunday ... 6 = Saturday
};

// Today's local date. Every reading of "today" in the library goes through the source installed
// here; by default it asks the operating system's clock and time zone (thread-safely).
using TodaySource = dosdate_t (*)() noexcept;
// Installs `source` as the reader of today's date (nullptr restores the system clock) and returns
// the source it replaces. Meant for tests that need a fixed day.
DATELIB_API TodaySource setTodaySource(TodaySource source) noexcept;
// Today's local date from the current source: the record of the day the program runs on.
DATELIB_API dosdate_t today() noexcept;

// ---- Checked text in and out: why a text did not read as a date.
enum class ParseError : std::uint8_t {
    none,                // the text is a date
    empty,               // nothing but white space
    unknown_form,        // no accepted form starts like this
    bad_number,          // digits were wanted here, or too many or too few of them
    bad_separator,       // the punctuation or space between the parts is not that of the form
    bad_month_name,      // a word that names no month, in full or by three letters
    bad_weekday_name,    // a word that names no weekday, in full or by three letters
    month_out_of_range,  // a month number outside 1 to 12
    day_not_in_month,    // day 0, or past the month's end (February 29 of a common year)
    dropped_day,         // October 5 to 14, 1582: the reform went from the 4th to the 15th
    weekday_mismatch,    // the weekday given is not that of the date
    year_zero,           // the class's forms count no year 0 (1 B.C.E. is followed by 1)
    year_out_of_range,   // before January 1, 4713 B.C.E. or after December 31, 32767
    trailing_text,       // something other than white space follows the date
    // Reasons that the calendars of <datelib/calendars.h> give besides those above:
    reform_gap,          // a day the calendar's reform (or its change of year start) left out
    dual_year_mismatch,  // the two years of "1731/32" are not those of that day in the calendar
    fields_disagree,     // the parts of the text name different days ("%J %F" with two days)
    no_single_day,       // the text's parts do not name one day (a month and no year)
    week_not_in_year,    // a week the year lacks: week 53 of a year of 52 ISO weeks, week 0
};
struct ParseResult;

// The longest text formatTo or isoTo writes, with its terminating zero, fits in this many bytes.
inline constexpr std::size_t TEXT_CAPACITY = 40;

class DATELIB_API Date {
  public:
    // ---- Making dates.
    // The default date: all fields 0, day count 0, weekday 0. Writes as "invalid date". (The
    // invalid date that bad text gives has fields 0 too, but the count of 0/0/0, 1721026.)
    constexpr Date() noexcept;
    // The real day with day count `count` (low 32 bits). Date(2450000L) is Tuesday, October 10,
    // 1995.
    constexpr Date(long count) noexcept;
    // Stores month, day (low 8 bits each) and year (low 16 bits) unchecked; the count is that of
    // the day they count to: 2/31/1993 counts to March 3, month 13 to January of the next year.
    constexpr Date(int month, int day, int year) noexcept;
    // Reads "7/13/1991", "23 March 1993" (only 13 or 20 characters long), "Tue, Mar 23, 1993" and
    // "today" in any case; a trailing word (" B.C.E.") negates the year. Bad text, or nullptr,
    // gives the invalid date: fields 0, day count 1721026 (that of 0/0/0, November 30, -2).
    Date(const char* text) noexcept;
    // Month, day and year of the record (its year read as signed 16 bits), unchecked.
    constexpr Date(const dosdate_t& d) noexcept;
    // Copies month, day and year and recomputes the count and weekday from them.
    constexpr Date(const Date& other) noexcept;
    // Copies all five fields unchanged.
    constexpr Date& operator=(const Date& other) noexcept = default;
    // Virtual so that a class derived from Date can be deleted through a Date*.
    constexpr virtual ~Date();

    // ---- Setters: each returns this date.
    // Today's local date from the current TodaySource, taken unchecked.
    Date& Set() noexcept;
    // Month (low 8 bits), year (0 when above 9999), day cut to DaysInMonth(); day 0 stays 0, and
    // a month outside 1 to 12 stores day 0 for any positive day.
    constexpr Date& Set(int month, int day, int year) noexcept;
    // As Date(long).
    constexpr Date& Set(long count) noexcept;

    // ---- Reading fields.
    // The day count as a signed 32-bit value.
    constexpr long julDate() const noexcept;
    // 1 for a leap year: every fourth year before 1582 (-4 and 0 included), Gregorian from 1582.
    constexpr int isLeapYear() const noexcept;
    // Length of the date's month in its year; 0 for a month outside 1 to 12.
    constexpr int DaysInMonth() noexcept;
    // The fields as a record, weekday 0: 7/13/1991 gives {13, 7, 1991, 0}.
    constexpr dosdate_t getDate() const noexcept;
    constexpr int Day() const noexcept;     // day of the month as stored
    constexpr int NYear4() const noexcept;  // the year, all digits, negative B.C.E.
    constexpr int NMonth() const noexcept;  // month as stored, 1 = January
    // Weekday, 1 = Sunday ... 7 = Saturday (0 only when default-made).
    constexpr int NDOW() const noexcept;

    // ---- Text output; every result points into the calling thread's `cbuf`.
    // This date in format `type` under the current options: 7/13/1991 as FULL gives
    // "Saturday, July 13, 1991". A month outside 1-12, day 0 or weekday 0 gives "invalid date".
    char* formatDate(int type) const noexcept;
    // Sets the format of operator char* and the stream inserter; a value other than 1-4 writes MDY.
    static void setFormat(int format) noexcept;
    // Sets (`on` non-zero) or clears the bits of the low byte of `option`; returns 1, or 0 and
    // changes nothing when `option` holds neither SUPPRESS_CENTURY nor ABBREVIATE.
    static int setOption(int option, int on) noexcept;
    // This date in the current format, formatDate(DisplayFormat).
    operator char*() noexcept;
    // The month name, or "invalid month".
    char* CMonth() noexcept;
    // The weekday name, or "invalid day".
    char* CDOW() noexcept;

    // ---- Checked text in and out. None of these reads or writes the class-wide display state.
    // True exactly when month, day and year are those of the day they count to: false for the
    // invalid date, for 2/31/1993, for year 0 and for October 5 to 14, 1582.
    constexpr bool isValid() const noexcept;
    // The text formatDate(type) writes when DisplayOptions equals `options` (SUPPRESS_CENTURY,
    // ABBREVIATE), into `out` as snprintf does: at most size - 1 characters and a zero when
    // size > 0. Returns the whole text's length; TEXT_CAPACITY bytes always hold it.
    std::size_t formatTo(char* out, std::size_t size, int type, int options) const noexcept;
    // The same text as a string: 7/13/1991 with (FULL, ABBREVIATE) gives "Sat, Jul 13, 1991".
    std::string toString(int type, int options) const;
    // The day in ISO 8601 extended form, proleptic Gregorian with astronomical years, written as
    // formatTo writes: "1991-07-13", "0000-01-01" (1 B.C.E.), "-0001-..." (2 B.C.E.),
    // "+10000-01-01". The day is kept, not the fields: 10/4/1582 gives "1582-10-14". The invalid
    // date writes nothing and gives 0.
    std::size_t isoTo(char* out, std::size_t size) const noexcept;
    // isoTo as a string: 7/13/1991 gives "1991-07-13"; the invalid date gives "".
    std::string toIso() const;
    // Reads one date, white space around it ignored: ISO 8601 as toIso writes it ("1991-07-13"),
    // "7/13/1991", "7-13-1991", "13 July 1991", "13 Jul 1991", "Saturday, July 13, 1991",
    // "Sat, Jul 13, 1991", "July 13, 1991" (names in any case, in full or by three letters; a
    // weekday given must be the date's), each of the class's forms with an optional era word
    // (B.C.E., BCE, B.C., BC make the year negative; C.E., CE, A.D., AD change nothing). Only real
    // days of the range are accepted. Reads nothing past the view and allocates nothing; on
    // failure gives the invalid date, the reason and the offset of the byte where reading failed.
    static ParseResult parse(std::string_view text) noexcept;

    // ---- Day arithmetic: results are real days computed from the count, which wraps at 32 bits.
    constexpr Date operator+(long n) const noexcept;  // n days later
    constexpr Date operator+(int n) const noexcept;   // n (16-bit) days later
    constexpr Date operator-(long n) const noexcept;  // n days earlier
    constexpr Date operator-(int n) const noexcept;   // n (16-bit) days earlier
    // Days from `other` to this date: 7/13/1991 - 7/27/1991 is -14.
    constexpr long operator-(const Date& other) const noexcept;
    constexpr Date& operator+=(long n) noexcept;  // moves this date n days later; returns it
    constexpr Date& operator-=(long n) noexcept;  // moves this date n days earlier; returns it
    // The steps move this date by one day. The prefix forms return the date as it was before the
    // step and the postfix forms the date after it: the reverse of the built-in operators.
    constexpr Date operator++() noexcept;
    constexpr Date operator++(int) noexcept;
    constexpr Date operator--() noexcept;
    constexpr Date operator--(int) noexcept;
    // A count plus a date would otherwise add the count to the text pointer of operator char*.
    friend Date operator+(long n, const Date& d) = delete;

    // ---- Comparisons on the day count alone, read as unsigned 32 bits: 1 if the relation
    // holds, else 0.
    constexpr int operator<(const Date& other) const noexcept;
    constexpr int operator<=(const Date& other) const noexcept;
    constexpr int operator>(const Date& other) const noexcept;
    constexpr int operator>=(const Date& other) const noexcept;
    constexpr int operator==(const Date& other) const noexcept;
    constexpr int operator!=(const Date& other) const noexcept;
    // The order of the counts: (a <=> b) == 0 exactly when a == b.
    constexpr std::strong_ordering operator<=>(const Date& other) const noexcept;
    // A date against a day count, either side, with every operator: the count compares as
    // Date(count) would, so d == 2448450L holds for 7/13/1991 and 2448451L > d.
    constexpr bool operator==(long count) const noexcept;
    constexpr std::strong_ordering operator<=>(long count) const noexcept;

    // ---- Calendar queries. A month outside 1 to 12 is counted as months from the year's start
    // (month 0 is December of the year before, 13 January of the next); nothing reads a table.
    // They answer for the fields as stored and check nothing: ask them of real dates.
    // Day of the year by the count: 1 for January 1; 2/31/1993 gives 62; 10/15/1582 gives 278.
    constexpr int DOY() const noexcept;
    // The last day of the date's month as a record, weekday 0. December gives December 31.
    constexpr dosdate_t eom() const noexcept;
    // Weekday (1 = Sunday) of the first day of the date's month: 7/13/1991 gives 2 (Monday).
    constexpr int FirstDOM() const noexcept;
    // Week of the month, 1 to 6, weeks running Sunday to Saturday: 7/13/1991 gives 2.
    constexpr int WOM() noexcept;
    // Day of the year / 7 + 1: January 6 is week 1, January 7 week 2, December 31 week 53.
    constexpr int WOY() noexcept;
    constexpr Date BOM() noexcept;  // the first day of the date's month
    constexpr Date EOM() noexcept;  // the last day of the date's month
    constexpr Date BOY() noexcept;  // January 1 of the date's year
    constexpr Date EOY() noexcept;  // December 31 of the date's year, for every year (-1 too)

    // ---- Adjusters: move this date in place and return it.
    // n (16-bit) weeks by the count; the fields become a real day.
    constexpr Date& AddWeeks(int n) noexcept;
    // n (16-bit) calendar months, year carried; the day is kept even past the month's end
    // (1/31/1993 + 1 holds 2/31/1993 and counts to March 3).
    constexpr Date& AddMonths(int n) noexcept;
    // n (16-bit) years, 16-bit year arithmetic; month and day are kept.
    constexpr Date& AddYears(int n) noexcept;

    // ---- Class-wide display state and tables.
    static std::int16_t DisplayFormat;    // initially MDY
    static std::uint8_t DisplayOptions;   // initially 0
    static thread_local char cbuf[40];    // every text is built here, one per thread
    static const char* const dayname[7];  // "Sunday" ... "Saturday"
    static const char* const mname[12];   // "January" ... "December"
    // The month lengths of a common year, January first.
    static constexpr std::int16_t month_lengths[12] = {31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};

  protected:
    std::uint32_t julian;  // the day count: Julian day number - 1 from March 1, 1 B.C.E. on
    std::int16_t year;     // negative B.C.E.
    std::uint8_t month;    // 1-12; 0 in the invalid date
    std::uint8_t day;      // from 1; 0 in the invalid date
    std::uint8_t wday;     // 1 = Sunday ... 7 = Saturday

    // The two ways a calendar is computed: fields to count, and count to fields. Both end by
    // setting the weekday from the count.
    constexpr void julian_to_mdy() noexcept;
    constexpr void julian_to_wday() noexcept;
    constexpr void mdy_to_julian() noexcept;
};

static_assert(sizeof(std::uint32_t) == 4 && sizeof(std::int16_t) == 2 && sizeof(std::uint8_t) == 1);
static_assert(sizeof(dosdate_t) <= 6, "day, month, 16-bit year and weekday");

// ---- Checked text in and out, continued.
// The outcome of Date::parse: the date read (the invalid date on failure), why reading failed
// (ParseError::none on success) and the offset of the byte where it failed (the text's size on
// success). True when a date was read.
struct ParseResult {
    Date date;
    ParseError error;
    std::size_t offset;
    explicit operator bool() const noexcept { return error == ParseError::none; }
};
// A short English text for each reason: ParseError::dropped_day gives
// "October 5 to 14, 1582 are not days of the calendar".
DATELIB_API const char* describe(ParseError error) noexcept;
// Skips white space and reads one ISO 8601 date as toIso writes it ("1991-07-13"); on failure
// sets failbit and leaves `d` unchanged. An exception from the stream buffer sets badbit, and is
// rethrown only when the stream's exceptions() include badbit.
DATELIB_API std::istream& operator>>(std::istream& is, Date& d);

// Writes `d` in the current display format; nothing else (no line end).
DATELIB_API std::ostream& operator<<(std::ostream& os, const Date& d);
// Writes month/day/year in plain decimal, the year unsigned: {15, 2, 1991} gives "2/15/1991".
DATELIB_API std::ostream& operator<<(std::ostream& os, const dosdate_t& r);

// ---- Inline members: the calendar arithmetic, constexpr throughout. Every constructor ends in
// one of the two conversions, and the day count moves in 32-bit two's complement: unsigned
// arithmetic wraps without overflow, and a count of any width is taken as its low 32 bits (an
// int count as its low 16, sign extended).

constexpr Date::Date() noexcept : julian(0), year(0), month(0), day(0), wday(0) {}

constexpr Date::Date(long count) noexcept
    : julian(static_cast<std::uint32_t>(count)), year(0), month(0), day(0), wday(0) {
    julian_to_mdy();
}

constexpr Date::Date(int m, int d, int y) noexcept
    : julian(0), year(detail::wrap16(y)), month(detail::low8(m)), day(detail::low8(d)), wday(0) {
    mdy_to_julian();
}

constexpr Date::Date(const dosdate_t& d) noexcept
    : julian(0), year(static_cast<std::int16_t>(d.year)), month(d.month), day(d.day), wday(0) {
    mdy_to_julian();
}

constexpr Date::Date(const Date& other) noexcept
    : julian(0), year(other.year), month(other.month), day(other.day), wday(0) {
    mdy_to_julian();
}

// Defaulted here rather than in the class: g++ 12 cannot evaluate a virtual destructor defaulted
// on its first declaration in a constant expression.
constexpr Date::~Date() = default;

constexpr void Date::mdy_to_julian() noexcept {
    julian = detail::mdy_to_count(month, day, year);
    julian_to_wday();
}

constexpr void Date::julian_to_mdy() noexcept {
    const detail::Fields f = detail::count_to_mdy(julian);
    year = f.year;
    month = f.month;
    day = f.day;
    julian_to_wday();
}

constexpr void Date::julian_to_wday() noexcept { wday = detail::count_to_wday(julian); }

constexpr Date& Date::Set(int m, int d, int y) noexcept {
    month = detail::low8(m);
    const std::int16_t y16 = detail::wrap16(y);
    year = y16 > 9999 ? 0 : y16;
    const std::int16_t d16 = detail::wrap16(d);
    const int limit = DaysInMonth();
    // Only the upper end is cut; a day of 0 or below is stored as its low 8 bits.
    day = detail::low8(d16 > limit ? limit : d16);
    mdy_to_julian();
    return *this;
}

constexpr Date& Date::Set(long count) noexcept {
    julian = static_cast<std::uint32_t>(count);
    julian_to_mdy();
    return *this;
}

constexpr long Date::julDate() const noexcept { return static_cast<std::int32_t>(julian); }
constexpr int Date::isLeapYear() const noexcept { return detail::is_leap_year(year) ? 1 : 0; }

constexpr int Date::DaysInMonth() noexcept {
    if (month < 1 || month > 12) return 0;  // no such month has days
    return static_cast<int>(detail::days_in_month(month, year));
}

constexpr dosdate_t Date::getDate() const noexcept {
    return dosdate_t{day, month, static_cast<unsigned short>(year), 0};
}

constexpr int Date::Day() const noexcept { return day; }
constexpr int Date::NYear4() const noexcept { return year; }
constexpr int Date::NMonth() const noexcept { return month; }
constexpr int Date::NDOW() const noexcept { return wday; }

constexpr Date Date::operator+(long n) const noexcept {
    return Date(static_cast<long>(detail::wrap32(julian + static_cast<std::uint32_t>(n))));
}
constexpr Date Date::operator+(int n) const noexcept {
    return Date(
        static_cast<long>(detail::wrap32(julian + static_cast<std::uint32_t>(detail::wrap16(n)))));
}
constexpr Date Date::operator-(long n) const noexcept {
    return Date(static_cast<long>(detail::wrap32(julian - static_cast<std::uint32_t>(n))));
}
constexpr Date Date::operator-(int n) const noexcept {
    return Date(
        static_cast<long>(detail::wrap32(julian - static_cast<std::uint32_t>(detail::wrap16(n)))));
}

constexpr long Date::operator-(const Date& other) const noexcept {
    return detail::wrap32(julian - other.julian);
}

constexpr Date& Date::operator+=(long n) noexcept {
    julian += static_cast<std::uint32_t>(n);
    julian_to_mdy();
    return *this;
}

constexpr Date& Date::operator-=(long n) noexcept {
    julian -= static_cast<std::uint32_t>(n);
    julian_to_mdy();
    return *this;
}

// The prefix steps hand back the date before the step, the postfix steps the date after it;
// every returned date is made by the copy constructor, which recounts from the fields.
constexpr Date Date::operator++() noexcept {
    const Date before(*this);
    ++julian;
    julian_to_mdy();
    return Date(before);
}

constexpr Date Date::operator++(int) noexcept {
    ++julian;
    julian_to_mdy();
    return Date(*this);
}

constexpr Date Date::operator--() noexcept {
    const Date before(*this);
    --julian;
    julian_to_mdy();
    return Date(before);
}

constexpr Date Date::operator--(int) noexcept {
    --julian;
    julian_to_mdy();
    return Date(*this);
}

constexpr int Date::operator<(const Date& other) const noexcept { return julian < other.julian; }
constexpr int Date::operator<=(const Date& other) const noexcept { return julian <= other.julian; }
constexpr int Date::operator>(const Date& other) const noexcept { return julian > other.julian; }
constexpr int Date::operator>=(const Date& other) const noexcept { return julian >= other.julian; }
constexpr int Date::operator==(const Date& other) const noexcept { return julian == other.julian; }
constexpr int Date::operator!=(const Date& other) const noexcept { return julian != other.julian; }

constexpr std::strong_ordering Date::operator<=>(const Date& other) const noexcept {
    return julian <=> other.julian;
}

constexpr bool Date::operator==(long count) const noexcept {
    return julian == static_cast<std::uint32_t>(count);
}

constexpr std::strong_ordering Date::operator<=>(long count) const noexcept {
    return julian <=> static_cast<std::uint32_t>(count);
}

constexpr bool Date::isValid() const noexcept {
    if (month < 1 || month > 12 || day < 1 || year == 0 || year < kFirstDateYear) return false;
    return day <= detail::days_in_month(month, year) && !detail::is_dropped_day(month, day, year);
}

constexpr int Date::DOY() const noexcept {
    const Date jan1(1, 1, year);
    return detail::wrap16(julian - jan1.julian + 1u);
}

constexpr dosdate_t Date::eom() const noexcept {
    // December ends on the 31st of its own year; counting back from January 1 of year + 1
    // would land in the wrong year where year + 1 is 0 (converted like -1) or wraps.
    if (month == 12) {
        dosdate_t last = getDate();
        last.day = 31;
        return last;
    }
    // Month 13 is January of the next year, so the month after any other is simply month + 1.
    Date next(month + 1, 1, year);
    next--;
    return next.getDate();
}

constexpr int Date::FirstDOM() const noexcept { return Date(month, 1, year).wday; }

constexpr int Date::WOM() noexcept {
    // The day's place in its month by the count, not its number: after October 4, 1582 the
    // next day is the 15th, yet it stands fifth in the month's weeks.
    const Date first(month, 1, year);
    const std::int16_t place = detail::wrap16(julian - first.julian + 1u);
    return detail::wrap16((detail::wrap16(place + first.wday - 1 - wday)) / 7 + 1);
}

constexpr int Date::WOY() noexcept {
    const Date jan1(1, 1, year);
    const std::uint32_t doy = julian - jan1.julian + 1u;
    return detail::wrap16(doy / 7u + 1u);
}

constexpr Date Date::BOM() noexcept { return Date(month, 1, year); }

// The day before the first of the next month; month 13 counts as January of the next year.
constexpr Date Date::EOM() noexcept { return Date(month + 1, 1, year) - 1L; }

constexpr Date Date::BOY() noexcept { return Date(1, 1, year); }

// December 31 is a real day of every year, so it is built directly: the day before January 1
// of year + 1 would be December 31 of -2 for year -1, and year 32767 + 1 wraps.
constexpr Date Date::EOY() noexcept { return Date(12, 31, year); }

constexpr Date& Date::AddWeeks(int n) noexcept {
    julian += static_cast<std::uint32_t>(7 * static_cast<std::int32_t>(detail::wrap16(n)));
    julian_to_mdy();
    return *this;
}

constexpr Date& Date::AddMonths(int n) noexcept {
    // Months counted from January of a fixed year: whole years carry, and the month comes back
    // into 1 to 12 whatever month was stored. 2731 years of offset keep the count positive, so
    // that one unsigned division by 12 splits it.
    const int months = static_cast<int>(month) - 1 + detail::wrap16(n);  // [-32769, 33021]
    const auto t = static_cast<std::uint32_t>(months + 12 * 2731);       // [3, 65793]
    month = detail::low8(t % 12 + 1);
    year = detail::wrap16(year + static_cast<int>(t / 12) - 2731);
    mdy_to_julian();
    return *this;
}

constexpr Date& Date::AddYears(int n) noexcept {
    year = detail::wrap16(year + detail::wrap16(n));
    mdy_to_julian();
    return *this;
}

}  // namespace datelib

namespace std {
// Dates hash by their day count, as they compare: equal dates have equal hashes.
template <>
struct hash<datelib::Date> {
    size_t operator()(const datelib::Date& d) const noexcept {
        return static_cast<size_t>(d.julDate());
    }
};
}  // namespace std

#endif  // DATELIB_DATE_H
