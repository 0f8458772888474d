// glibc's strftime as the oracle of Calendar::format on the proleptic Gregorian calendar: the
// patterns that cover every letter and flag the two share, and the std::tm of a day, its
// weekday and day of the year found by std::chrono rather than by the library.
#ifndef DATELIB_TESTS_STRFTIME_ORACLE_H
#define DATELIB_TESTS_STRFTIME_ORACLE_H

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "calendar_oracles.h"

namespace datelib::testing {

// Together these hold every date letter of strftime, every flag, widths wider and narrower than
// a letter's own, the E and O modifiers where glibc takes them and where it refuses them, an
// unknown letter and a '%' that ends the pattern.
inline constexpr const char* kStrftimePatterns[] = {
    "%Y %C %y %G %g %m %d %e %j|%B %b %h %A %a %u %w %U %W %V",
    "%F %D %x%n%t%% %K %Ey %EY %EC %Od %Oe %Om %Oj %OU %OW %OV %Ou %Ow %OG %Og %Ob %Ex %",
    "%-d %-m %-j %-y %-C %-e %_m %_d %_j %_y %_C %_Y %0e %4Y %6Y %_6Y %-6Y %1Y %3C %5d %_5d %-5d",
    "%^B %^b %#B %#A %^a %#h %10B %-10B %_10B %010B %2A %12F %012D %5% %3n %^-^12a %0_5d %_05d",
    "%Ed %Ej %Eu %Ew %OY %Oa %EB %#Eb %#Eh %5Ed %E5d %^q %_-3K %-%",
};

// January 1 of the year 1 and December 31 of the year 9999: the range the sweeps run over.
inline constexpr std::int32_t kStrftimeFirstJdn = 1721426;
inline constexpr std::int32_t kStrftimeLastJdn = 5373484;

inline std::tm strftimeTm(std::int64_t jdn) {
    using namespace std::chrono;
    const sys_days day = sysDaysOfJdn(jdn);
    const year_month_day ymd{day};
    std::tm t{};
    t.tm_year = static_cast<int>(ymd.year()) - 1900;
    t.tm_mon = static_cast<int>(unsigned(ymd.month())) - 1;
    t.tm_mday = static_cast<int>(unsigned(ymd.day()));
    t.tm_wday = static_cast<int>(std::chrono::weekday{day}.c_encoding());
    t.tm_yday = static_cast<int>((day - sys_days{ymd.year() / 1 / 1}).count());
    return t;
}

// strftime's text, or "(too long)" when it does not fit its buffer.
inline std::string strftimeText(const std::tm& t, const char* pattern) {
    char buf[1024];
    const std::size_t n = std::strftime(buf, sizeof buf, pattern, &t);
    if (n == 0 && pattern[0] != '\0') return "(too long)";
    return std::string(buf, n);
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_STRFTIME_ORACLE_H
