// glibc: timegm and gmtime_r for the calendar, strptime and sscanf to read, strftime and snprintf
// to write, all in the C locale.
#include <cstdio>
#include <ctime>
#include <vector>

#include "inputs.h"

namespace bench {
namespace {

std::int64_t ymd(const std::tm& t) {
    return pack(t.tm_year + 1900, static_cast<std::uint32_t>(t.tm_mon + 1),
                static_cast<std::uint32_t>(t.tm_mday));
}

std::int64_t parsed(const char* format, const char* text) {
    std::tm t{};
    if (strptime(text, format, &t) == nullptr) return 0;
    return ymd(t);
}

}  // namespace

void register_glibc() {
    static const std::vector<std::tm>& fields = tm_fields();
    add(kMdyToCount, "glibc timegm", Result::UnixDays, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        std::tm t{};
        t.tm_year = d.year - 1900;
        t.tm_mon = static_cast<int>(d.month) - 1;
        t.tm_mday = static_cast<int>(d.day);
        return timegm(&t) / 86400;  // midnights: exact
    });
    add(kCountToFields, "glibc gmtime_r", Result::Fields, "", [](std::size_t i) -> std::int64_t {
        const std::time_t s = static_cast<std::time_t>(days()[i].unix_days) * 86400;
        std::tm t;
        gmtime_r(&s, &t);
        return pack(t.tm_year + 1900, static_cast<std::uint32_t>(t.tm_mon + 1),
                    static_cast<std::uint32_t>(t.tm_mday), static_cast<std::uint32_t>(t.tm_wday));
    });
    add(kParseNumeric, "glibc strptime", Result::Ymd,
        "strptime(\"%m/%d/%Y\") to struct tm (fields, no count)",
        [](std::size_t i) -> std::int64_t { return parsed("%m/%d/%Y", mdy_text(i)); });
    add(kParseNumeric, "glibc sscanf", Result::Ymd,
        "sscanf(\"%d/%d/%d\"): three numbers, nothing checked", [](std::size_t i) -> std::int64_t {
            int m = 0, d = 0, y = 0;
            if (std::sscanf(mdy_text(i), "%d/%d/%d", &m, &d, &y) != 3) return 0;
            return pack(y, static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(d));
        });
    add(kParseDayFirst, "glibc strptime", Result::Ymd,
        "strptime(\"%d %B %Y\") to struct tm (fields, no count)",
        [](std::size_t i) -> std::int64_t { return parsed("%d %B %Y", day_first()[i].text); });
    add(kParseNameFirst, "glibc strptime", Result::Ymd,
        "strptime(\"%a, %b %d, %Y\") to struct tm (fields, no count)",
        [](std::size_t i) -> std::int64_t { return parsed("%a, %b %d, %Y", abbreviated_text(i)); });
    add(kParseIso, "glibc strptime", Result::Ymd,
        "strptime(\"%Y-%m-%d\") to struct tm (fields, no count)",
        [](std::size_t i) -> std::int64_t { return parsed("%Y-%m-%d", iso_text(i)); });
    add_strings(
        kParseNumericStrings, "glibc strptime", Result::Ymd,
        "strptime(\"%m/%d/%Y\") to struct tm (fields, no count)",
        [](std::size_t i) -> std::int64_t { return parsed("%m/%d/%Y", strings().mdy[i].c_str()); });
    add_strings(kParseDayFirstStrings, "glibc strptime", Result::Ymd,
                "strptime(\"%d %B %Y\") to struct tm (fields, no count)",
                [](std::size_t i) -> std::int64_t {
                    return parsed("%d %B %Y", strings().day_first[i].c_str());
                });
    add_strings(kParseNameFirstStrings, "glibc strptime", Result::Ymd,
                "strptime(\"%a, %b %d, %Y\") to struct tm (fields, no count)",
                [](std::size_t i) -> std::int64_t {
                    return parsed("%a, %b %d, %Y", strings().abbreviated[i].c_str());
                });
    add(kFormatIso, "glibc strftime", Result::Text, "strftime(\"%F\") from struct tm",
        [](std::size_t i) -> std::int64_t {
            char text[40];
            std::strftime(text, sizeof text, "%F", &fields[i]);
            captured(text);
            return summary(text);
        });
    add(kFormatMdy, "glibc strftime", Result::Text, "strftime(\"%-m/%-d/%Y\") from struct tm",
        [](std::size_t i) -> std::int64_t {
            char text[40];
            std::strftime(text, sizeof text, "%-m/%-d/%Y", &fields[i]);
            captured(text);
            return summary(text);
        });
    add(kFormatMdy, "glibc snprintf", Result::Text, "snprintf(\"%d/%d/%d\") of the fields",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            char text[40];
            std::snprintf(text, sizeof text, "%d/%d/%d", d.month, d.day, d.year);
            captured(text);
            return summary(text);
        });
    add(kFormatFull, "glibc strftime", Result::Text, "strftime(\"%A, %B %-d, %Y\") from struct tm",
        [](std::size_t i) -> std::int64_t {
            char text[40];
            std::strftime(text, sizeof text, "%A, %B %-d, %Y", &fields[i]);
            captured(text);
            return summary(text);
        });
    add(kFormatFull, "glibc snprintf", Result::Text,
        "snprintf(\"%s, %s %d, %d\") of the fields and name tables",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            char text[40];
            std::snprintf(text, sizeof text, "%s, %s %d, %d", kDayNames[d.wday],
                          kMonthNames[d.month - 1], d.day, d.year);
            captured(text);
            return summary(text);
        });
    // timegm normalises a day past the month's end by counting on, as ours does.
    add(kAddMonths, "glibc timegm", Result::UnixDays, "tm_mon += n, then timegm",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            std::tm t{};
            t.tm_year = d.year - 1900;
            t.tm_mon = static_cast<int>(d.month) - 1 + d.months;
            t.tm_mday = static_cast<int>(d.day);
            return timegm(&t) / 86400;
        });
}

}  // namespace bench
