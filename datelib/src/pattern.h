// The pattern engine: strftime-style patterns written from, and read into, the labels of any
// calendar. A calendar system hands the writer one day's labels (its year, month, day and their
// names) and the reader its name tables; the letters, flags and widths are the engine's alone,
// so every calendar writes and reads them the same way.
#ifndef DATELIB_SRC_PATTERN_H
#define DATELIB_SRC_PATTERN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <datelib/calendars.h>
#include <datelib/date.h>

namespace datelib::detail {

// The era words of a calendar: years from 1 are of `after`, years 0 and before count back from
// 1 in `before` (the astronomical year 0 is 1 B.C.E.).
struct EraWords {
    std::string_view after;
    std::string_view before;
    // Whether the reader takes the words Date::parse reads for the common era (C.E., AD, B.C.
    // ...) beside these: not for a calendar of another era, whose years they would misname.
    bool commonEraWords = true;
};
inline constexpr EraWords kCommonEra{"C.E.", "B.C.E."};

// One day as a calendar labels it. The day of the year is asked for only when a pattern needs
// it (%j, %U, %W), as it costs a calendar more than the rest.
struct DayLabels {
    std::int32_t jdn;
    std::int64_t year;       // the year as reckoned, astronomical
    std::int64_t otherYear;  // the other year of a day in a split year, else `year`
    std::uint32_t month;     // 1 to the months of the year
    std::uint32_t day;       // 1 to the days of the month
    std::string_view monthName;
    std::string_view monthAbbr;
    EraWords era;
    // Fourteen weekday names, Sunday first, the seven full names and then their abbreviations;
    // null for the English ones.
    const std::string_view* weekdayNames;
    const void* context;                                               // handed to dayOfYear
    int (*dayOfYear)(const void* context, std::int32_t jdn) noexcept;  // from 1
};

// The longest name or era word the writer takes whole; a longer one is cut at this many bytes.
inline constexpr std::size_t kMaxLabelName = 48;

// The longest width a conversion pads to; a wider one is taken as this (a width is a layout
// hint, and an unbounded one would let a pattern ask for gigabytes).
inline constexpr unsigned kMaxPatternWidth = 1024;

// Writes `day` by `pattern` as snprintf does: at most size - 1 characters and a terminating zero
// into `out` (nothing when size is 0); returns the length of the whole text.
std::size_t writePattern(char* out, std::size_t size, const DayLabels& day,
                         std::string_view pattern) noexcept;
// The same text as a string.
std::string writePattern(const DayLabels& day, std::string_view pattern);
// The length of a numeric pattern's text (see common::numericShape) for a year of four digits.
inline constexpr std::size_t kNumericShapeText = 10;
// Writes such a pattern's text, its terminating zero after it, for a year of 1000 to 9999 into
// `out`, which has room for kNumericShapeText + 1 bytes: returns kNumericShapeText.
std::size_t writeNumericShape(char* out, std::int32_t year, std::uint32_t month, std::uint32_t day,
                              const char* pattern) noexcept;

// The shape of the English word patterns: an optional weekday name (%A or %a) and a literal run,
// a month name (%B, %b or %h), a literal run, the day (%d, %-d or %e), a literal run and a
// four-digit year (%Y), each run of one or two bytes and no '%': "%A, %B %-d, %Y", "%b %d, %Y".
struct WordsShape {
    bool weekday = false;
    bool weekdayAbbr = false;
    bool monthAbbr = false;
    char dayPad = '0';  // '0' for %d, '-' for %-d, ' ' for %e
    char runs[3][2] = {};
    std::uint8_t runLength[3] = {};
};
// Whether the pattern has that shape, which it then describes.
bool wordsShape(std::string_view pattern, WordsShape& shape) noexcept;
// The most bytes writeWordsShape stores, its zero included: its names are copied as 16 bytes.
inline constexpr std::size_t kWordsShapeRoom = 32;
// Writes a date of a year of 1000 to 9999 by such a shape, with the English names and its
// terminating zero, into `out`, which has room for kWordsShapeRoom bytes: returns its length.
std::size_t writeWordsShape(char* out, const WordsShape& shape, std::int32_t year,
                            std::uint32_t month, std::uint32_t day,
                            std::uint32_t weekday0) noexcept;

// ---- Reading.

// A name of a month as a calendar writes it in full and by abbreviation, and its number.
struct MonthName {
    std::string_view full;
    std::string_view abbr;
    std::uint32_t number;
};

// What a calendar tells the reader about its names.
struct CalendarNames {
    const MonthName* months;  // every name a month may be read by
    std::size_t monthCount;
    const std::string_view* weekdayNames;  // as DayLabels's; null for the English ones
    EraWords era;
};
// The English months of the Julian and Gregorian calendars.
extern const CalendarNames kEnglishNames;

// The fields a text gave by a pattern, before a calendar turns them into a day.
struct PatternFields {
    enum Has : std::uint32_t {
        kYear = 1u << 0,           // %Y, %G's are apart; %L, %Q, %F give it too
        kOtherYear = 1u << 1,      // the second year of %Q's 1731/32
        kCentury = 1u << 2,        // %C
        kYearInCentury = 1u << 3,  // %y
        kYearOfEra = 1u << 4,      // %o
        kEra = 1u << 5,            // %N
        kMonth = 1u << 6,
        kDay = 1u << 7,
        kDayOfYear = 1u << 8,
        kWeekday = 1u << 9,  // %a %A %u %w
        kIsoYear = 1u << 10,
        kIsoYearInCentury = 1u << 11,
        kIsoWeek = 1u << 12,
        kSundayWeek = 1u << 13,  // %U
        kMondayWeek = 1u << 14,  // %W
        kJdn = 1u << 15,
    };
    std::uint32_t has = 0;
    std::int64_t year = 0;  // astronomical
    std::int64_t otherYear = 0;
    std::int64_t century = 0;
    std::int64_t yearInCentury = 0;
    std::int64_t yearOfEra = 0;
    bool before = false;  // %N named the era before the year 1
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    std::uint32_t dayOfYear = 0;
    std::uint32_t weekday0 = 0;  // 0 = Sunday
    std::int64_t isoYear = 0;
    std::int64_t isoYearInCentury = 0;
    std::uint32_t isoWeek = 0;
    std::uint32_t week = 0;  // of %U or %W
    std::int64_t jdn = 0;
    // Where the fields that a calendar may refuse, or find at odds with the day, began.
    std::size_t yearAt = 0, monthAt = 0, dayAt = 0, weekdayAt = 0;
    std::size_t dayOfYearAt = 0, isoYearAt = 0, isoWeekAt = 0;
    ParseError error = ParseError::none;
    std::size_t offset = 0;  // where reading failed, else the text's size
};

// Reads `text` as `pattern` wrote it: the same letters; names in any letter case, in full or
// abbreviated; numbers after any spaces, of as many digits as their letter writes at most (%Y
// and %G any number when no conversion follows at once, else four; a width sets the most), %Y,
// %G, %C and %J with a sign; white space in the pattern takes any white space, none included.
// White space may follow the text.
PatternFields readPattern(std::string_view text, std::string_view pattern,
                          const CalendarNames& names) noexcept;
// Reads a date by `pattern` at the start of `text` as readPattern does, whatever follows it:
// `offset` is where the pattern's reading ended.
PatternFields readPatternPrefix(std::string_view text, std::string_view pattern,
                                const CalendarNames& names) noexcept;

// ---- Days that fields name alike in every calendar, for the calendars' readers: the day
// number (and none of the date), or why there is none.

// By an ISO 8601 week date (%G or %g, %V and a weekday), of the proleptic Gregorian calendar in
// every calendar.
CivilParse isoWeekDay(const PatternFields& f) noexcept;
constexpr bool namesIsoWeekDay(const PatternFields& f) noexcept {
    using F = PatternFields;
    return (f.has & (F::kIsoYear | F::kIsoYearInCentury)) != 0 && (f.has & F::kIsoWeek) != 0 &&
           (f.has & F::kWeekday) != 0;
}
// By a week of %U or %W and a weekday, in a year of `length` days from the day `first`.
CivilParse weekOfYearDay(const PatternFields& f, std::int64_t first, std::int64_t length) noexcept;
constexpr bool namesWeekOfYearDay(const PatternFields& f) noexcept {
    using F = PatternFields;
    return (f.has & (F::kSundayWeek | F::kMondayWeek)) != 0 && (f.has & F::kWeekday) != 0;
}

}  // namespace datelib::detail

#endif  // DATELIB_SRC_PATTERN_H
