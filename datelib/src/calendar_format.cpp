// Calendar::format: a day in the calendar's own labels through the pattern engine.
#include <string>

#include <datelib/calendars.h>

#include "names.h"
#include "pattern.h"
#include "pattern_common.h"

namespace datelib {

detail::DayLabels Calendar::labels(std::int32_t jdn) const noexcept {
    // The date as reckoned, by civil()'s own road; where the years begin on another day than
    // January 1, the January year too, the other of a split year's two.
    const CivilDate d = civil(jdn);
    const std::int32_t january = start_ == YearStart{1, 1} ? d.year : label(jdn).year;
    const std::size_t m = d.month - 1u;
    const std::string_view name(detail::kMonthNames[m].text, detail::kMonthLen.of[m]);
    return detail::DayLabels{
        jdn,
        d.year,
        january,
        d.month,
        d.day,
        name,
        name.substr(0, 3),
        detail::kCommonEra,
        nullptr,
        this,
        [](const void* calendar, std::int32_t day) noexcept {
            return static_cast<const Calendar*>(calendar)->dayOfYear(day);
        },
    };
}

std::size_t Calendar::format(char* out, std::size_t size, std::int32_t jdn,
                             std::string_view pattern) const noexcept {
    // The numeric patterns of four-digit years ("%Y-%m-%d", "%d.%m.%Y") written whole, straight
    // from the date that civil()'s own road gives, where the buffer holds them.
    // The English word patterns of that shape ("%A, %B %-d, %Y") likewise.
    if (size >= detail::kWordsShapeRoom && fast_ != Fast::none && jdn >= lastFirst()) {
        const CivilDate d = civil(jdn);
        if (d.year >= 1000 && d.year <= 9999) {
            if (detail::common::numericShape(pattern.data(), pattern.size()))
                return detail::writeNumericShape(out, d.year, d.month, d.day, pattern.data());
            if (detail::WordsShape shape; detail::wordsShape(pattern, shape))
                return detail::writeWordsShape(out, shape, d.year, d.month, d.day,
                                               detail::civil::weekday0(jdn));
        }
    }
    return detail::writePattern(out, size, labels(jdn), pattern);
}

std::string Calendar::format(std::int32_t jdn, std::string_view pattern) const {
    // By the buffer's roads, the short ones among them; a text too long for the buffer again in
    // full.
    char text[256];
    const std::size_t n = format(text, sizeof text, jdn, pattern);
    if (n < sizeof text) return std::string(text, n);
    return detail::writePattern(labels(jdn), pattern);
}

}  // namespace datelib
