// The calendar layer's patterns and month steps, beside glibc's strftime with the same patterns
// from a std::tm and Date::AddMonths.
#include <cstring>
#include <ctime>
#include <vector>

#include <datelib/calendars.h>
#include <datelib/date.h>

#include "inputs.h"

namespace bench {
namespace {

std::int32_t jdnOf(std::size_t i) noexcept { return days()[i].count + 1; }

}  // namespace

void register_calendar_text() {
    static const std::vector<std::tm>& fields = tm_fields();
    static const datelib::Calendar gregorian = datelib::Calendar::gregorian();
    static const datelib::Calendar italy = *datelib::Calendar::region("IT");

    add(kFormatIso, "datelib Calendar::format", Result::Text,
        "format(\"%Y-%m-%d\") into the caller's buffer", [](std::size_t i) -> std::int64_t {
            char text[40];
            gregorian.format(text, sizeof text, jdnOf(i), "%Y-%m-%d");
            captured(text);
            return summary(text);
        });
    add(kFormatIso, "glibc strftime %Y-%m-%d", Result::Text,
        "strftime(\"%Y-%m-%d\") from struct tm", [](std::size_t i) -> std::int64_t {
            char text[40];
            std::strftime(text, sizeof text, "%Y-%m-%d", &fields[i]);
            captured(text);
            return summary(text);
        });
    add(kFormatFull, "datelib Calendar::format", Result::Text,
        "format(\"%A, %B %-d, %Y\") into the caller's buffer", [](std::size_t i) -> std::int64_t {
            char text[40];
            gregorian.format(text, sizeof text, jdnOf(i), "%A, %B %-d, %Y");
            captured(text);
            return summary(text);
        });
    // Reading by a pattern, beside strptime with the same pattern (glibc_bench.cpp).
    add(kParseIso, "datelib Calendar::parse", Result::Count,
        "parse(text, \"%Y-%m-%d\"): the day number, fields checked",
        [](std::size_t i) -> std::int64_t {
            return gregorian.parse(iso_text(i), "%Y-%m-%d").jdn - 1;
        });
    add(kParseNameFirst, "datelib Calendar::parse", Result::Count,
        "parse(text, \"%a, %b %d, %Y\"): the day number, weekday checked",
        [](std::size_t i) -> std::int64_t {
            return gregorian.parse(abbreviated_text(i), "%a, %b %d, %Y").jdn - 1;
        });
    // Month steps, day number in and day number out. Date::AddMonths (datelib_bench.cpp) starts
    // from a Date that holds its fields already, so it sums the fields n months on and no more;
    // a day number must first be split into its fields, as Date(count) does here and as the
    // calendar's step does. The like-for-like peer of the calendar's row is this one.
    add(kAddMonths, "datelib Date(count)", Result::Count,
        "Date(count).AddMonths(n): day count in, day count out", [](std::size_t i) -> std::int64_t {
            datelib::Date d(static_cast<long>(days()[i].count));
            return d.AddMonths(days()[i].months).julDate();
        });
    add(kAddMonths, "datelib Calendar", Result::Count,
        "region(\"IT\").addMonths(jdn, n, Overflow::roll) - 1: day number in, day number out",
        [](std::size_t i) -> std::int64_t {
            return *italy.addMonths(jdnOf(i), days()[i].months, datelib::Overflow::roll) - 1;
        });
}

}  // namespace bench
