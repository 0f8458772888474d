// Howard Hinnant's date library (the design std::chrono's calendar came from), with its
// stream-based parse and format.
#include <date/date.h>

#include <sstream>
#include <string>

#include "inputs.h"

namespace bench {
namespace {

// One stream, reused for every text: the cheapest way its parser can be driven.
std::istringstream& stream_over(const char* text) {
    static std::istringstream in;
    in.clear();
    in.str(text);
    return in;
}

std::int64_t parsed(const char* format, const char* text) {
    date::year_month_day ymd{};
    stream_over(text) >> date::parse(format, ymd);
    return pack(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
}

}  // namespace

void register_hinnant() {
    const char* lib = "Hinnant date";
    add(kMdyToCount, lib, Result::UnixDays, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        const date::sys_days s{date::year{d.year} / date::month{d.month} / date::day{d.day}};
        return s.time_since_epoch().count();
    });
    add(kCountToFields, lib, Result::Fields, "", [](std::size_t i) -> std::int64_t {
        const date::sys_days s{date::days{days()[i].unix_days}};
        const date::year_month_day ymd{s};
        return pack(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                    static_cast<unsigned>(ymd.day()), date::weekday{s}.c_encoding());
    });
    add(kParseNumeric, lib, Result::Ymd, "date::parse(\"%m/%d/%Y\") from a reused istringstream",
        [](std::size_t i) -> std::int64_t { return parsed("%m/%d/%Y", mdy_text(i)); });
    add(kParseDayFirst, lib, Result::Ymd, "date::parse(\"%d %B %Y\") from a reused istringstream",
        [](std::size_t i) -> std::int64_t { return parsed("%d %B %Y", day_first()[i].text); });
    add(kParseNameFirst, lib, Result::Ymd,
        "date::parse(\"%a, %b %d, %Y\") from a reused istringstream",
        [](std::size_t i) -> std::int64_t { return parsed("%a, %b %d, %Y", abbreviated_text(i)); });
    add(kFormatMdy, lib, Result::Text,
        "date::format(\"%m/%d/%Y\") to std::string: zero-padded 07/13/1991",
        [](std::size_t i) -> std::int64_t {
            const std::string s =
                date::format("%m/%d/%Y", date::sys_days{date::days{days()[i].unix_days}});
            captured(s);
            return summary(s.c_str());
        });
    add(kFormatFull, lib, Result::Text,
        "date::format(\"%A, %B %d, %Y\") to std::string: day zero-padded",
        [](std::size_t i) -> std::int64_t {
            const std::string s =
                date::format("%A, %B %d, %Y", date::sys_days{date::days{days()[i].unix_days}});
            captured(s);
            return summary(s.c_str());
        });
    add(kAddMonths, lib, Result::UnixDays, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        const date::year_month_day ymd =
            date::year{d.year} / date::month{d.month} / date::day{d.day};
        return date::sys_days{ymd + date::months{d.months}}.time_since_epoch().count();
    });
}

}  // namespace bench
