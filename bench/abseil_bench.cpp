// abseil: absl::CivilDay for the calendar, absl::ParseTime and absl::FormatTime for text, in UTC.
#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include <string>
#include <vector>

#include "inputs.h"

namespace bench {
namespace {

const absl::CivilDay kEpoch(1970, 1, 1);

std::int64_t parsed(const char* format, const char* text) {
    static std::string error;
    absl::Time t;
    if (!absl::ParseTime(format, text, &t, &error)) return 0;
    return absl::ToUnixSeconds(t) / 86400;  // midnights: exact
}

std::int64_t formatted(const char* format, absl::Time t) {
    const std::string s = absl::FormatTime(format, t, absl::UTCTimeZone());
    captured(s);
    return summary(s.c_str());
}

}  // namespace

void register_abseil() {
    const char* lib = "abseil";
    static const std::vector<absl::Time> times = [] {
        std::vector<absl::Time> v;
        for (const Day& d : days())
            v.push_back(absl::FromUnixSeconds(std::int64_t{d.unix_days} * 86400));
        return v;
    }();
    add(kMdyToCount, lib, Result::UnixDays, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        return absl::CivilDay(d.year, d.month, d.day) - kEpoch;
    });
    add(kCountToFields, lib, Result::Fields, "", [](std::size_t i) -> std::int64_t {
        const absl::CivilDay c = kEpoch + days()[i].unix_days;
        const int w = (static_cast<int>(absl::GetWeekday(c)) + 1) % 7;  // Monday is 0 there
        return pack(c.year(), static_cast<std::uint32_t>(c.month()),
                    static_cast<std::uint32_t>(c.day()), static_cast<std::uint32_t>(w));
    });
    add(kParseNumeric, lib, Result::UnixDays, "ParseTime(\"%m/%d/%Y\") to absl::Time",
        [](std::size_t i) -> std::int64_t { return parsed("%m/%d/%Y", mdy_text(i)); });
    add(kParseDayFirst, lib, Result::UnixDays, "ParseTime(\"%d %B %Y\") to absl::Time",
        [](std::size_t i) -> std::int64_t { return parsed("%d %B %Y", day_first()[i].text); });
    add(kParseNameFirst, lib, Result::UnixDays, "ParseTime(\"%a, %b %d, %Y\") to absl::Time",
        [](std::size_t i) -> std::int64_t { return parsed("%a, %b %d, %Y", abbreviated_text(i)); });
    add(kFormatMdy, lib, Result::Text, "FormatTime(\"%-m/%-d/%Y\") to std::string",
        [](std::size_t i) -> std::int64_t { return formatted("%-m/%-d/%Y", times[i]); });
    add(kFormatFull, lib, Result::Text, "FormatTime(\"%A, %B %-d, %Y\") to std::string",
        [](std::size_t i) -> std::int64_t { return formatted("%A, %B %-d, %Y", times[i]); });
    // CivilDay counts a day past the month's end on into the next month, as ours does.
    add(kAddMonths, lib, Result::UnixDays, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        return absl::CivilDay(d.year, static_cast<int>(d.month) + d.months, d.day) - kEpoch;
    });
}

}  // namespace bench
