// datelib EDTF: the Extended Date/Time Format of the Library of Congress (2019), which ISO
// 8601-2 took in, at its levels 0, 1 and 2: read a text, check it, write it back, and give the
// earliest and latest day it allows.
//
//   parse("1984?").value.level == 1; toString(parse("2004-06~-11").value) == "2004-06~-11"
//   bounds(parse("1984?").value).strict: {2445336, 2445700} (January 1 to December 31, 1984)
//
// Level 0: 1985-04-12, 1985-04, 1985; 2001-02-03T09:30:01, ...T10:10:10Z, ...+05:00;
//   intervals 1964/2008, 2004-02-01/2005-02.
// Level 1: Y170000002, Y-170000002 (years of five digits and more); -1985; seasons 2001-21 to
//   2001-24; 1984?, 2004-06~, 2004-06-11% on the whole date; 201X, 20XX, 2004-XX, 1985-XX-XX
//   (unspecified digits from the right); intervals with unknown (1985/, /1985) and open
//   (1985/.., ../1985) ends.
// Level 2: Y-17E7 (exponents), 1950S2 and Y171010000S3 (significant digits); sub-year
//   groupings 25 to 41; qualifiers on components, 2004?-06-11 (the year and what stands before
//   it) and ?2004-06-~11 (that component alone); X in any digit, 156X-12-25, XXXX-12-XX; sets
//   [1667,1668,1670..1672] (one of) and {1960,1961-12} (all of), with [..1760-12-03] and
//   [1760-12..] for every earlier or later day.
//
// Nothing here allocates but toString. A Value holds its dates in place: a set of at most
// Value::kMaxMembers members, which keeps parse noexcept and free of the heap for any input; a
// longer set is refused (Error::tooMany) rather than read in part.
//
// Bounds are Julian day numbers (as <datelib/calendars.h> counts them). EDTF writes proleptic
// Gregorian dates, and bounds() reads them so by default; given another Calendar it reads the
// same labels in that calendar instead (an extension of EDTF: "1731-02-11" from a Julian
// source is February 11, 1731 Old Style, the day the Gregorian calendar calls February 22).
// parse() checks days against the Gregorian calendar, as EDTF defines them.
#ifndef DATELIB_EDTF_H
#define DATELIB_EDTF_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/date.h>
#include <datelib/detail/read_result.h>

namespace datelib::edtf {

// Why a text was refused.
enum class Error : std::uint8_t {
    none,         // accepted
    empty,        // nothing to read
    unexpected,   // a character that cannot stand here ("1985-4", "2004-06-11 ")
    truncated,    // the text ends inside a value ("1985-", "[1667,")
    year,         // a year EDTF does not write so: -0000, Y1234 or Y012345, beyond 32 bits
    month,        // no month or grouping has that number: 1985-13, 2001-42, 1985-2X
    day,          // no day of that month has it: 2004-02-30, 1900-02-29, 2004-02-3X
    time,         // an hour, minute, second or offset out of range: T24:00:00, +15:00
    qualifier,    // ?, ~ or % where none may stand: on a season, a time, an X, a Y year
    unspecified,  // X where digits must be known: a season, a Y year, before significant digits
    reversed,     // an interval or a range of a set that ends before it begins: 2008/1964
    precision,    // a range of a set whose ends differ in precision: [1760..1761-02]
    tooMany,      // a set of more than Value::kMaxMembers members
};

// The text of a reason, for messages: "no such day in its month" for Error::day.
DATELIB_API std::string_view errorText(Error e) noexcept;

// What a qualifier says: ? uncertain, ~ approximate, % both.
enum class Qualifier : std::uint8_t { none = 0, uncertain = 1, approximate = 2, both = 3 };

// How the year is written: four digits (1985, -1985, 19XX), 'Y' and five or more digits
// (Y170000002), or 'Y' with an exponent (Y-17E7).
enum class YearForm : std::uint8_t { digits, letter, exponent };

// The offset of a time: none (local time), Z, +hh, or +hh:mm.
enum class Zone : std::uint8_t { none, utc, hours, hoursMinutes };

// A time of day, level 0: 2001-02-03T09:30:01, 2004-01-01T10:10:10Z, ...+05:00.
struct Time {
    bool present = false;
    std::uint8_t hour = 0;    // [0, 23]
    std::uint8_t minute = 0;  // [0, 59]
    std::uint8_t second = 0;  // [0, 59]
    Zone zone = Zone::none;
    std::int16_t offsetMinutes = 0;  // east of UTC: +05:30 is 330
    friend constexpr bool operator==(const Time&, const Time&) = default;
};

// One date of EDTF: a year, perhaps a month or a season, perhaps a day, with its qualifiers.
struct Date {
    // The year, astronomical (0 is 1 B.C.E.), with every X read as 0: 19XX is 1900, -19XX
    // -1900; Y-17E7 is -170000000.
    std::int32_t year = 0;
    // 0 when absent; 1 to 12 a month; 21 to 41 a season or another grouping of months.
    std::uint8_t month = 0;
    // 0 when absent.
    std::uint8_t day = 0;
    // Which digits are X, bit i for the i-th of YYYYMMDD: 156X-12-25 has bit 3, XXXX-12-XX
    // bits 0 to 3, 6 and 7.
    std::uint8_t unspecified = 0;
    // A minus sign was written (-XXXX and -0XXX keep theirs although the year reads as 0).
    bool negative = false;
    YearForm form = YearForm::digits;
    // The power of ten of an exponential year: 7 for Y-17E7.
    std::uint8_t exponent = 0;
    // The significant digits of the year, 0 when none are given: 2 for 1950S2.
    std::uint8_t significant = 0;
    // The qualifiers written before and after the year [0], the month [1] and the day [2]. One
    // after a component covers it and every component before it (2004-06~-11: year and month
    // approximate); one before covers its component alone (2004-?06-11: the month uncertain).
    // Level 1's 2004-06~ is the qualifier after the month.
    std::array<Qualifier, 3> before{};
    std::array<Qualifier, 3> after{};
    Time time{};

    // Whether a month (or a season) and a day are given; an X month or day reads as 0.
    constexpr bool hasMonth() const noexcept { return month != 0 || (unspecified & 0x30u) != 0; }
    constexpr bool hasDay() const noexcept { return day != 0 || (unspecified & 0xC0u) != 0; }
    // Whether the month is a season or grouping (21 to 41) rather than a month.
    constexpr bool isSeason() const noexcept { return month > 12 && (unspecified & 0x30u) == 0; }
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// What a Value is: one date, an interval, or a set of one date among them ([...]) or of all of
// them ({...}).
enum class Kind : std::uint8_t { date, interval, oneOf, allOf };

// An end of an interval or of a range in a set: a date, open (every earlier or later day: "..")
// or unknown (the empty end of "1985/").
enum class End : std::uint8_t { date, open, unknown };

// One member of a set, or the two ends of an interval. A single date has `range` false and only
// `first`; a range 1670..1672, an interval, or an open range ..1760-12-03 has `range` true,
// with `from` and `to` saying whether each end is a date.
struct Member {
    Date first{};
    Date last{};
    bool range = false;
    End from = End::date;
    End to = End::date;
    friend constexpr bool operator==(const Member&, const Member&) = default;
};

// A parsed EDTF value.
struct Value {
    // The most members a set holds.
    static constexpr std::size_t kMaxMembers = 16;

    Kind kind = Kind::date;
    // The lowest level of EDTF that has every feature the text uses: 0, 1 or 2.
    std::uint8_t level = 0;
    std::uint8_t count = 0;
    std::array<Member, kMaxMembers> items{};

    // The date of Kind::date: parse("1985-04-12").value.date().day is 12.
    constexpr const Date& date() const noexcept { return items[0].first; }
    // The ends of Kind::interval: members()[0].from is End::open for "../1985".
    // The members of a set, or the one member of a date or an interval.
    constexpr std::span<const Member> members() const noexcept {
        return std::span<const Member>(items.data(), count);
    }
    // Values are equal when they are of one kind and level and their members are equal.
    friend constexpr bool operator==(const Value& a, const Value& b) noexcept {
        if (a.kind != b.kind || a.level != b.level || a.count != b.count) return false;
        for (std::size_t i = 0; i < a.count; ++i)
            if (!(a.items[i] == b.items[i])) return false;
        return true;
    }
};

// The outcome of parse: the value when `error` is Error::none; else the reason, and in `offset`
// the byte of the text where it lies ("2004-02-30": Error::day at offset 8).
using ParseResult = detail::ReadResult<Value, Error>;

// Reads an EDTF text of level 0, 1 or 2, all of it, nothing around it; never throws, never
// allocates. parse("2004-06-11%").value.level is 1; parse("2004-02-30") is Error::day.
DATELIB_API ParseResult parse(std::string_view text) noexcept;

// The canonical text of a value: toString(parse(t).value) == t for every text t parse accepts
// (EDTF has one way to write each value once its qualifiers are placed, and parse keeps where
// they were written). "Y-17E7", "[..1760-12-03,1762]", "2004-01-01T10:10:10+05:00".
DATELIB_API std::string toString(const Value& v);

// An end of a range of days: a day number, or no day because the range is open there (reaches
// every earlier or later day) or unknown there.
struct Bound {
    enum class Kind : std::uint8_t { day, open, unknown };
    Kind kind = Kind::unknown;
    std::int64_t jdn = 0;  // when kind is day
    friend constexpr bool operator==(const Bound&, const Bound&) = default;
};

// The earliest and latest day of a value, both included.
struct Range {
    Bound earliest{};
    Bound latest{};
    friend constexpr bool operator==(const Range&, const Range&) = default;
};

// Fuzzy bounds widen the strict ones at each end where the date there is qualified, by the
// unit of the component a qualifier stands beside (after it for the group, before it for a
// component alone), the widest one counting; % counts twice. So 1984? reaches a year either
// side, 2004-06~ a month, 2004-06-11? a day, ?2004-06-~11 a year.
inline constexpr std::int64_t kFuzzyYearDays = 365;
inline constexpr std::int64_t kFuzzyMonthDays = 31;
inline constexpr std::int64_t kFuzzyDayDays = 1;

// What bounds() gives.
struct Bounds {
    Range strict{};
    Range fuzzy{};
    // False when the calendar has no day that the value names (1752-09-05 in Britain's
    // calendar, which went from September 2 to 14 that year); every end is then unknown.
    bool inCalendar = true;
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// The earliest and latest day a value allows, reading its dates in `c`.
//   1984: January 1 to December 31, 1984.  156X-12-25: December 25 of 1560 and of 1569.
//   1950S2: 1900 to 1999.  2001-21 (spring): March 1 to May 31; 24 (winter) is December 1 to
//   the end of the next February; groupings 25 to 28 are the northern seasons, 29 to 32 the
//   southern (spring from September 1), 33 to 36 quarters, 37 to 39 thirds, 40 and 41 halves.
//   1985/..: open latest; 1985/: unknown latest; [1667,1670..1672]: 1667 to 1672.
// A time is read as the day it is written on.
DATELIB_API Bounds bounds(const Value& v, const Calendar& c = Calendar::gregorian()) noexcept;

// The proleptic Gregorian date of a day number as ISO 8601 writes it, years beyond four digits
// signed: isoDate(2451545) is "2000-01-01", the first day of Y12345 "+12345-01-01", of -44
// "-0044-01-01". Every 64-bit day number that bounds() gives has one.
DATELIB_API std::string isoDate(std::int64_t jdn);

}  // namespace datelib::edtf

#endif  // DATELIB_EDTF_H
