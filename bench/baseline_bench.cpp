// The limit baseline: the Neri-Schneider conversions, inline, with nothing else to do.
#include "inputs.h"
#include "neri_schneider.h"

namespace bench {

void register_baseline() {
    const char* note = "proleptic Gregorian only";
    add(kMdyToCount, "baseline (Neri-Schneider)", Result::UnixDays,
        "proleptic Gregorian only, no weekday", [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            return ns::days_from_civil(d.year, d.month, d.day);
        });
    add(kCountToFields, "baseline (Neri-Schneider)", Result::Fields, note,
        [](std::size_t i) -> std::int64_t {
            const std::int32_t n = days()[i].unix_days;
            const ns::Ymd f = ns::civil_from_days(n);
            return pack(f.year, f.month, f.day, ns::weekday_from_days(n));
        });
    add(kAddMonths, "baseline (Neri-Schneider)", Result::UnixDays, note,
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            const std::int32_t k =
                static_cast<std::int32_t>(d.month) - 1 + d.months;  // months from January
            return ns::days_from_civil(d.year + k / 12, static_cast<std::uint32_t>(k % 12 + 1),
                                       d.day);
        });
}

}  // namespace bench
