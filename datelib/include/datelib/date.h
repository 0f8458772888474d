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
// Display state. The display format, the option bits and the text buffer `cbuf` are class-wide:
// one set per program, shared by every date and by every thread. A returned `char*` points into
// `cbuf` and is valid only until the next formatting call on any date. Format from one thread.
#ifndef DATELIB_DATE_H
#define DATELIB_DATE_H

#include <cstdint>
#include <iosfwd>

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
TodaySource setTodaySource(TodaySource source) noexcept;
// Today's local date from the current source.
dosdate_t today() noexcept;

class Date {
  public:
    // The invalid date: all fields 0, day count 0, weekday 0. Writes as "invalid date".
    Date() noexcept;
    // The real day with day count `j` (low 32 bits). Date(2450000L) is Tuesday, October 10, 1995.
    Date(long j) noexcept;
    // Stores month, day (low 8 bits each) and year (low 16 bits) unchecked; the count is that of
    // the day they count to: 2/31/1993 counts to March 3, month 13 to January of the next year.
    Date(int month, int day, int year) noexcept;
    // Reads "7/13/1991", "13 July 1991", "Sat, Jul 13, 1991", an optional era word (" B.C.E.")
    // and "today" in any case. Text that gives no valid date, or nullptr, gives the invalid date.
    Date(const char* text) noexcept;
    // Month, day and year of the record (its year read as signed 16 bits), unchecked.
    Date(const dosdate_t& d) noexcept;
    // Copies month, day and year and recomputes the count and weekday from them.
    Date(const Date& other) noexcept;
    // Copies all five fields unchanged.
    Date& operator=(const Date& other) noexcept = default;
    virtual ~Date();

    // ---- Setters: each returns this date.
    // Today's local date.
    Date& Set() noexcept;
    // Month (low 8 bits), year (0 when above 9999), day cut to DaysInMonth(); day 0 stays 0.
    Date& Set(int month, int day, int year) noexcept;
    // As Date(long).
    Date& Set(long j) noexcept;

    // ---- Queries.
    // The day count as a signed 32-bit value.
    long julDate() const noexcept;
    // 1 for a leap year: every fourth year before 1582 (-4 and 0 included), Gregorian from 1582.
    int isLeapYear() const noexcept;
    // Length of the date's month in its year; 0 for a month outside 1 to 12.
    int DaysInMonth() noexcept;
    // The fields as a record, weekday 0: 7/13/1991 gives {13, 7, 1991, 0}.
    dosdate_t getDate() const noexcept;
    int Day() const noexcept;     // day of the month as stored
    int NDOW() const noexcept;    // weekday, 1 = Sunday ... 7 = Saturday (0 only when default-made)
    int NYear4() const noexcept;  // the year, all digits, negative B.C.E.
    int NMonth() const noexcept;  // month as stored, 1 = January

    // ---- Text output; every result points into the shared `cbuf`.
    // This date in format `type` under the current options: 7/13/1991 as FULL gives
    // "Saturday, July 13, 1991". A month outside 1-12, day 0 or weekday 0 gives "invalid date".
    char* formatDate(int type) const noexcept;
    // Sets the format used by operator char* and the stream inserter (any value; 1-4 or MDY).
    static void setFormat(int format) noexcept;
    // Sets (`on` non-zero) or clears the bits of the low byte of `option`; returns 1, or 0 and
    // changes nothing when `option` holds neither SUPPRESS_CENTURY nor ABBREVIATE.
    static int setOption(int option, int on) noexcept;
    // formatDate(DisplayFormat).
    operator char*() noexcept;
    // The month name, or "invalid month".
    char* CMonth() noexcept;
    // The weekday name, or "invalid day".
    char* CDOW() noexcept;

    // ---- Day arithmetic: results are real days computed from the count, which wraps at 32 bits.
    Date operator+(long n) const noexcept;  // n days later
    Date operator+(int n) const noexcept;   // n (16-bit) days later
    Date operator-(long n) const noexcept;  // n days earlier
    Date operator-(int n) const noexcept;   // n (16-bit) days earlier
    // Days from `other` to this date: 7/13/1991 - 7/27/1991 is -14.
    long operator-(const Date& other) const noexcept;
    Date& operator+=(long n) noexcept;
    Date& operator-=(long n) noexcept;
    // The steps move this date by one day. The prefix forms return the date as it was before the
    // step and the postfix forms the date after it: the reverse of the built-in operators.
    Date operator++() noexcept;
    Date operator++(int) noexcept;
    Date operator--() noexcept;
    Date operator--(int) noexcept;

    // ---- Comparisons on the day count alone: 1 if the relation holds, else 0.
    int operator<(const Date& other) const noexcept;
    int operator<=(const Date& other) const noexcept;
    int operator>(const Date& other) const noexcept;
    int operator>=(const Date& other) const noexcept;
    int operator==(const Date& other) const noexcept;
    int operator!=(const Date& other) const noexcept;

    // ---- Calendar queries. A month outside 1 to 12 is counted as months from the year's start
    // (month 0 is December of the year before, 13 January of the next); nothing reads a table.
    // Day of the year by the count: 1 for January 1; 2/31/1993 gives 62; 10/15/1582 gives 278.
    int DOY() const noexcept;
    // The last day of the date's month as a record, weekday 0. December gives December 31.
    dosdate_t eom() const noexcept;
    // Weekday (1 = Sunday) of the first day of the date's month.
    int FirstDOM() const noexcept;
    // Week of the month, 1 to 6, weeks running Sunday to Saturday.
    int WOM() noexcept;
    // Day of the year / 7 + 1: January 6 is week 1, January 7 week 2, December 31 week 53.
    int WOY() noexcept;
    Date BOM() noexcept;  // the first day of the date's month
    Date EOM() noexcept;  // the last day of the date's month
    Date BOY() noexcept;  // January 1 of the date's year
    Date EOY() noexcept;  // December 31 of the date's year, for every year (-1 and 32767 too)

    // ---- Adjusters: move this date in place and return it.
    // n (16-bit) weeks by the count; the fields become a real day.
    Date& AddWeeks(int n) noexcept;
    // n (16-bit) calendar months, year carried; the day is kept even past the month's end
    // (1/31/1993 + 1 holds 2/31/1993 and counts to March 3).
    Date& AddMonths(int n) noexcept;
    // n (16-bit) years, 16-bit year arithmetic; month and day are kept.
    Date& AddYears(int n) noexcept;

    // ---- Class-wide display state and tables.
    static std::int16_t DisplayFormat;      // initially MDY
    static std::uint8_t DisplayOptions;     // initially 0
    static char cbuf[40];                   // every text is built here
    static const char* const dayname[7];    // "Sunday" ... "Saturday"
    static const char* const mname[12];     // "January" ... "December"
    static const std::int16_t month_lengths[12];  // 31, 28, 31, ... of a common year

  protected:
    std::uint32_t julian;  // day count: Julian day number - 1 from March 1, 1 B.C.E. on
    std::int16_t year;     // negative B.C.E.
    std::uint8_t month;    // 1-12; 0 in the invalid date
    std::uint8_t day;      // from 1; 0 in the invalid date
    std::uint8_t wday;     // 1 = Sunday ... 7 = Saturday

    // The two ways a calendar is computed: fields to count, and count to fields. Both end by
    // setting the weekday from the count.
    void julian_to_mdy() noexcept;
    void julian_to_wday() noexcept;
    void mdy_to_julian() noexcept;
};

// Writes `d` in the current display format; nothing else (no line end).
std::ostream& operator<<(std::ostream& os, const Date& d);
// Writes month/day/year in plain decimal, the year unsigned: {15, 2, 1991} gives "2/15/1991".
std::ostream& operator<<(std::ostream& os, const dosdate_t& r);

}  // namespace datelib

#endif  // DATELIB_DATE_H
