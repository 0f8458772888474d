// libstdc++'s std::chrono calendar types (C++20). libstdc++ 12 has neither std::chrono::parse
// nor chrono formatting, so only the conversions and month arithmetic are measured.
#include <chrono>

#include "inputs.h"

namespace bench {

void register_chrono() {
    namespace ch = std::chrono;
    const char* note = "";
    add(kMdyToCount, "std::chrono", Result::UnixDays, note, [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        const ch::sys_days s{ch::year{d.year} / ch::month{d.month} / ch::day{d.day}};
        return s.time_since_epoch().count();
    });
    add(kCountToFields, "std::chrono", Result::Fields, note, [](std::size_t i) -> std::int64_t {
        const ch::sys_days s{ch::days{days()[i].unix_days}};
        const ch::year_month_day ymd{s};
        return pack(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                    static_cast<unsigned>(ymd.day()), ch::weekday{s}.c_encoding());
    });
    // A day past the month's end converts by counting on, as ours does.
    add(kAddMonths, "std::chrono", Result::UnixDays, note, [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        const ch::year_month_day ymd = ch::year{d.year} / ch::month{d.month} / ch::day{d.day};
        return ch::sys_days{ymd + ch::months{d.months}}.time_since_epoch().count();
    });
}

}  // namespace bench
