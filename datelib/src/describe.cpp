// Why a text did not read as a date, in words.
#include <cstddef>

#include <datelib/config.h>
#include <datelib/date.h>

namespace datelib {
namespace {

// "the day is outside January 1, 4713 B.C.E. to December 31, 32767", joined once at compile time.
struct OutOfRangeText {
    char text[sizeof "the day is " - 1 + sizeof kOutsideDateRange];
    constexpr OutOfRangeText() noexcept : text{} {
        constexpr char lead[] = "the day is ";
        std::size_t n = 0;
        for (std::size_t i = 0; i + 1 < sizeof lead; ++i) text[n++] = lead[i];
        for (const char c : kOutsideDateRange) text[n++] = c;
    }
};
constexpr OutOfRangeText kOutOfRangeText;

}  // namespace

const char* describe(ParseError error) noexcept {
    switch (error) {
        case ParseError::none:
            return "a date";
        case ParseError::empty:
            return "the text is empty";
        case ParseError::unknown_form:
            return "not a date in any accepted form";
        case ParseError::bad_number:
            return "digits are missing or too many here";
        case ParseError::bad_separator:
            return "the separator here is not that of the form";
        case ParseError::bad_month_name:
            return "no month has this name";
        case ParseError::bad_weekday_name:
            return "no weekday has this name";
        case ParseError::month_out_of_range:
            return "the month is not 1 to 12";
        case ParseError::day_not_in_month:
            return "the month has no such day";
        case ParseError::dropped_day:
            return "October 5 to 14, 1582 are not days of the calendar";
        case ParseError::weekday_mismatch:
            return "the weekday is not that of the date";
        case ParseError::year_zero:
            return "there is no year 0";
        case ParseError::year_out_of_range:
            return kOutOfRangeText.text;
        case ParseError::trailing_text:
            return "text follows the date";
        case ParseError::reform_gap:
            return "the calendar's reform left this day out";
        case ParseError::dual_year_mismatch:
            return "the two years are not those of this day in the calendar";
        case ParseError::fields_disagree:
            return "the parts of the text name different days";
        case ParseError::no_single_day:
            return "the text does not name one day";
        case ParseError::week_not_in_year:
            return "the year has no such week";
    }
    return "unknown parse error";
}

}  // namespace datelib
