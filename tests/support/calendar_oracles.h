// Oracles for the historical calendars: std::chrono for the proleptic Gregorian calendar,
// Howard Hinnant's julian.h and iso_week.h, and the output of programs the tests run.
#ifndef DATELIB_TESTS_CALENDAR_ORACLES_H
#define DATELIB_TESTS_CALENDAR_ORACLES_H

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <date/iso_week.h>
#include <date/julian.h>

#include <datelib/calendars.h>

namespace datelib::testing {

// JDN 2440588 is January 1, 1970, day 0 of sys_days.
inline constexpr std::int64_t kUnixEpochJdn = 2440588;

inline std::chrono::sys_days sysDaysOfJdn(std::int64_t jdn) {
    return std::chrono::sys_days{std::chrono::days{jdn - kUnixEpochJdn}};
}
inline std::int64_t jdnOf(std::chrono::sys_days d) {
    return d.time_since_epoch().count() + kUnixEpochJdn;
}

// The first and last day numbers whose dates both oracles hold (years -32767 to 32767 in both
// calendars): Date's whole range and some 10 million days before it.
inline const std::int64_t kOracleFirstJdn =
    std::max(jdnOf(std::chrono::sys_days{std::chrono::year{-32767} / 1 / 1}),
             jdnOf(date::sys_days{julian::year{-32767} / 1 / 1}));
inline const std::int64_t kOracleLastJdn =
    std::min(jdnOf(std::chrono::sys_days{std::chrono::year{32767} / 12 / 31}),
             jdnOf(date::sys_days{julian::year{32767} / 12 / 31}));

// The Gregorian date of a day number, by std::chrono.
inline CivilDate chronoCivil(std::int64_t jdn) {
    const std::chrono::year_month_day ymd{sysDaysOfJdn(jdn)};
    return CivilDate{static_cast<int>(ymd.year()), static_cast<std::uint8_t>(unsigned(ymd.month())),
                     static_cast<std::uint8_t>(unsigned(ymd.day()))};
}
// The day number of a Gregorian date, none when std::chrono finds it not ok().
inline std::optional<std::int64_t> chronoJdn(CivilDate c) {
    const std::chrono::year_month_day ymd{std::chrono::year{c.year}, std::chrono::month{c.month},
                                          std::chrono::day{c.day}};
    if (!ymd.ok()) return std::nullopt;
    return jdnOf(std::chrono::sys_days{ymd});
}

// The same pair for the proleptic Julian calendar, by julian.h.
inline CivilDate hinnantJulianCivil(std::int64_t jdn) {
    const julian::year_month_day ymd{date::sys_days{date::days{jdn - kUnixEpochJdn}}};
    return CivilDate{static_cast<int>(ymd.year()), static_cast<std::uint8_t>(unsigned(ymd.month())),
                     static_cast<std::uint8_t>(unsigned(ymd.day()))};
}
inline std::optional<std::int64_t> hinnantJulianJdn(CivilDate c) {
    const julian::year_month_day ymd{julian::year{c.year}, julian::month{c.month},
                                     julian::day{c.day}};
    if (!ymd.ok()) return std::nullopt;
    return date::sys_days{ymd}.time_since_epoch().count() + kUnixEpochJdn;
}

// The ISO week date of a day number, by iso_week.h.
inline IsoWeekDate hinnantIsoWeek(std::int64_t jdn) {
    const iso_week::year_weeknum_weekday w{date::sys_days{date::days{jdn - kUnixEpochJdn}}};
    return IsoWeekDate{static_cast<int>(w.year()), static_cast<std::uint8_t>(unsigned(w.weeknum())),
                       static_cast<std::uint8_t>(unsigned(w.weekday()))};
}

// Everything a command writes to standard output, or none when it cannot run or fails.
inline std::optional<std::string> commandOutput(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_CALENDAR_ORACLES_H
