// datelib GEDCOM: the date values of GEDCOM 5.5.1 and GEDCOM 7, the family-tree formats: read a
// value, check it, write it back, say it in EDTF where EDTF can, and give its earliest and
// latest day.
//
//   ABT 1731, CAL 1731, EST 1731         about, calculated, estimated
//   BEF 12 MAR 1690, AFT 1690            before, after
//   BET 1740 AND 1745                    some day between (both included)
//   FROM 1740, TO 1745, FROM 1740 TO 1745  a period
//   INT 12 MAR 1690 (twelfth of March)   interpreted from the phrase; (phrase) alone
//   11 FEB 1731/32                       the dual year of the years that began on March 25
//   15 MAR 44 B.C. (5.5.1), 44 BCE (7)   years before the first
//   @#DJULIAN@ 1 JAN 1700 (5.5.1), JULIAN 1 JAN 1700 (7); also GREGORIAN, HEBREW
//   (@#DHEBREW@ 15 NSN 5784) and the French Republican calendar (@#DFRENCH R@ 1 VEND 8,
//   FRENCH_R 1 VEND 8).
// Keywords and months are read in any case and written in capitals, the months as the standard
// writes them: JAN ... DEC; TSH CSH KSL TVT SHV ADR ADS NSN IYR SVN TMZ AAV ELL (ADR is Adar I
// in a leap year, ADS Adar II); VEND BRUM FRIM NIVO PLUV VENT GERM FLOR PRAI MESS THER FRUC
// COMP (the complementary days).
//
// Nothing here allocates but the text functions: a Value holds its phrase in place, up to
// Value::kMaxPhrase bytes (GEDCOM 5.5.1 allows 35).
#ifndef DATELIB_GEDCOM_H
#define DATELIB_GEDCOM_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/date.h>
#include <datelib/detail/read_result.h>
#include <datelib/edtf.h>

namespace datelib::gedcom {

// Why a text was refused.
enum class Error : std::uint8_t {
    none,        // accepted
    empty,       // nothing to read
    unexpected,  // a word or character that cannot stand here ("ABT ABT 1700", "1700,")
    truncated,   // the text ends inside a value ("BET 1700", "ABT")
    calendar,    // an escape or calendar word this library does not know (@#DROMAN@)
    month,       // no month of that calendar has the name (VEND in the Gregorian calendar)
    day,         // no day of that month has the number (30 FEB 1700)
    year,        // no such year: 0, B.C. in the Hebrew calendar, beyond 32 bits
    dual,        // a dual year whose second year does not follow the first (1731/33)
    reversed,    // BET or FROM ... TO whose second date comes before the first
    phrase,      // a phrase without its closing parenthesis, or longer than kMaxPhrase
};

// The text of a reason: "no such day in its month" for Error::day.
DATELIB_API std::string_view errorText(Error e) noexcept;

// The calendar of a date.
enum class CalendarId : std::uint8_t { gregorian, julian, hebrew, french };

// How the calendar was written: not at all (Gregorian by default), as a 5.5.1 escape
// (@#DJULIAN@), or as a GEDCOM 7 word (JULIAN).
enum class CalendarMark : std::uint8_t { none, escape, word };

// How a year before the first was marked: "B.C." (5.5.1) or "BCE" (7).
enum class Epoch : std::uint8_t { none, bc, bce };

// One date of a value.
struct Date {
    CalendarId calendar = CalendarId::gregorian;
    CalendarMark mark = CalendarMark::none;
    // The year as written, from 1 (44 for 44 B.C.; 1731 for 1731/32).
    std::int32_t year = 0;
    // 0 when absent; 1 to 12 (13 for ADS and COMP), in the order of the standard's names.
    std::uint8_t month = 0;
    // 0 when absent.
    std::uint8_t day = 0;
    Epoch epoch = Epoch::none;
    // The second year of a dual year, its last two digits (32 for 1731/32), or -1 for none.
    std::int8_t dual = -1;
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// What a value says.
enum class Kind : std::uint8_t {
    exact,        // 12 MAR 1690
    about,        // ABT
    calculated,   // CAL
    estimated,    // EST
    before,       // BEF
    after,        // AFT
    between,      // BET ... AND ...
    from,         // FROM ...
    to,           // TO ...
    fromTo,       // FROM ... TO ...
    interpreted,  // INT ... (phrase)
    phrase,       // (phrase)
};

// The name of a kind as the datelib tool prints it: "exact", "from-to", "interpreted".
DATELIB_API std::string_view kindName(Kind k) noexcept;

// A parsed date value. `first` is the date of every kind but phrase; `second` the one after
// AND or TO of between and fromTo.
struct Value {
    static constexpr std::size_t kMaxPhrase = 248;

    Kind kind = Kind::exact;
    Date first{};
    Date second{};
    std::uint8_t phraseLength = 0;
    std::array<char, kMaxPhrase> phraseText{};

    // The phrase of interpreted and phrase values, without its parentheses.
    constexpr std::string_view phrase() const noexcept {
        return std::string_view(phraseText.data(), phraseLength);
    }
    friend constexpr bool operator==(const Value& a, const Value& b) noexcept {
        return a.kind == b.kind && a.first == b.first && a.second == b.second &&
               a.phrase() == b.phrase();
    }
};

// The outcome of parse: the value when `error` is Error::none, else the reason and in `offset`
// the byte where it lies ("30 FEB 1700": Error::day at offset 0).
using ParseResult = detail::ReadResult<Value, Error>;

// Reads a GEDCOM 5.5.1 or 7 date value, all of it; never throws, never allocates. Words are
// separated by one space or more. parse("BET 1740 AND 1745").value.kind is Kind::between.
DATELIB_API ParseResult parse(std::string_view text) noexcept;

// The canonical text: capitals, single spaces, the calendar and the epoch as written (escape or
// word, B.C. or BCE). toString(parse(t).value) == t for every canonical t.
DATELIB_API std::string toString(const Value& v);

// The same value in EDTF, where EDTF can say it: 12 MAR 1690 is "1690-03-12", ABT 1731 and
// EST 1731 "1731~", BEF 1700 "[..1699]", AFT MAR 1700 "[1700-04..]", BET 1740 AND 1745
// "[1740..1745]" (ends of different precision both to the day), FROM 1740 TO 1745 "1740/1745",
// FROM 1740 "1740/", TO 1745 "/1745", INT its date, 11 FEB 1731/32 "1732-02-11", and 1731/32
// alone the year from March 25: "1731-03-25/1732-03-24". A Julian date gives the same labels,
// to be read with Calendar::julian() (edtf::bounds' extension), none for a Julian leap day EDTF
// refuses (JULIAN 29 FEB 1700). None for CAL (EDTF has no
// "calculated"), phrases, and the Hebrew and French Republican calendars.
DATELIB_API std::optional<std::string> toEdtf(const Value& v);

// The earliest and latest day of a value. Dates marked Julian, Hebrew or French Republican are
// read in their calendar, dates marked Gregorian in the proleptic Gregorian one, and unmarked
// dates in `c` (Gregorian unless the caller knows the source kept another). BEF and AFT exclude
// their date; BET, FROM and TO include theirs; FROM alone has an unknown end, as has TO alone at
// its start, a phrase at both. ABT, CAL and EST widen the fuzzy bounds as EDTF's qualifiers do.
// Bounds::inCalendar is false when a date names no day of its calendar, or when, read in `c`,
// the second date of BET or FROM ... TO comes before the first.
DATELIB_API edtf::Bounds bounds(const Value& v, const Calendar& c = Calendar::gregorian()) noexcept;

}  // namespace datelib::gedcom

#endif  // DATELIB_GEDCOM_H
