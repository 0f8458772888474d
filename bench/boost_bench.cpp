// Boost.Date_Time's Gregorian dates: string parsers and stream facets for text.
#include <boost/date_time/gregorian/gregorian.hpp>

#include <locale>
#include <sstream>
#include <string>

#include "inputs.h"

namespace bench {
namespace {

namespace bg = boost::gregorian;

// Boost's day number is the Julian day number; 2440588 is January 1, 1970.
constexpr std::int64_t kUnixEpochDayNumber = 2440588;

const bg::date& epoch() {
    static const bg::date e(1970, 1, 1);
    return e;
}

// Streams with a date facet of the given format, made once and reused.
std::ostringstream& writer(const char* format) {
    static std::ostringstream mdy = [] {
        std::ostringstream os;
        os.imbue(std::locale(os.getloc(), new bg::date_facet("%m/%d/%Y")));
        return os;
    }();
    static std::ostringstream full = [] {
        std::ostringstream os;
        os.imbue(std::locale(os.getloc(), new bg::date_facet("%A, %B %d, %Y")));
        return os;
    }();
    return format[1] == 'm' ? mdy : full;
}

std::int64_t formatted(const char* format, const bg::date& d) {
    std::ostringstream& os = writer(format);
    os.str(std::string());
    os << d;
    const std::string s = os.str();
    captured(s);
    return summary(s.c_str());
}

}  // namespace

void register_boost() {
    const char* lib = "Boost.Date_Time";
    static const std::vector<bg::date> dates = [] {
        std::vector<bg::date> v;
        for (const Day& d : days())
            v.emplace_back(static_cast<unsigned short>(d.year),
                           static_cast<unsigned short>(d.month),
                           static_cast<unsigned short>(d.day));
        return v;
    }();
    add(kMdyToCount, lib, Result::UnixDays, "validates the fields (throws on a bad day)",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            const bg::date b(static_cast<unsigned short>(d.year),
                             static_cast<unsigned short>(d.month),
                             static_cast<unsigned short>(d.day));
            return b.day_number() - kUnixEpochDayNumber;
        });
    add(kCountToFields, lib, Result::Fields, "", [](std::size_t i) -> std::int64_t {
        const bg::date b = epoch() + bg::days(days()[i].unix_days);
        const bg::date::ymd_type ymd = b.year_month_day();
        return pack(ymd.year, ymd.month, ymd.day, b.day_of_week().as_number());
    });
    add(kParseNumeric, lib, Result::UnixDays, "from_us_string(std::string)",
        [](std::size_t i) -> std::int64_t {
            return bg::from_us_string(mdy_text(i)).day_number() - kUnixEpochDayNumber;
        });
    add(kParseDayFirst, lib, Result::UnixDays, "from_uk_string(std::string)",
        [](std::size_t i) -> std::int64_t {
            return bg::from_uk_string(day_first()[i].text).day_number() - kUnixEpochDayNumber;
        });
    // Its input facet reads %d as two digits only, so the nearest form is its own parser on
    // the text after the weekday word ("Mar 23, 1993").
    add(kParseNameFirst, lib, Result::UnixDays, "from_us_string of the text after the weekday word",
        [](std::size_t i) -> std::int64_t {
            const char* text = abbreviated_text(i);
            while (*text != ' ') ++text;
            return bg::from_us_string(text + 1).day_number() - kUnixEpochDayNumber;
        });
    add(kFormatMdy, lib, Result::Text,
        "date_facet(\"%m/%d/%Y\") on a reused ostringstream: zero-padded",
        [](std::size_t i) -> std::int64_t { return formatted("%m/%d/%Y", dates[i]); });
    add(kFormatFull, lib, Result::Text,
        "date_facet(\"%A, %B %d, %Y\") on a reused ostringstream: day zero-padded",
        [](std::size_t i) -> std::int64_t { return formatted("%A, %B %d, %Y", dates[i]); });
    add(kAddMonths, lib, Result::UnixDays,
        "other semantics: the day is cut to the month's end, and a month's last day stays the last",
        [](std::size_t i) -> std::int64_t {
            return (dates[i] + bg::months(days()[i].months)).day_number() - kUnixEpochDayNumber;
        });
}

}  // namespace bench
