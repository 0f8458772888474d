// This library on every workload, through its public interface only.
#include <vector>

#include <datelib/date.h>

#include "inputs.h"

namespace bench {

void register_datelib() {
    using datelib::Date;

    add(kMdyToCount, "datelib", Result::Count, "", [](std::size_t i) -> std::int64_t {
        const Day& d = days()[i];
        return Date(static_cast<int>(d.month), static_cast<int>(d.day), d.year).julDate();
    });

    add(kCountToFields, "datelib", Result::Fields, "", [](std::size_t i) -> std::int64_t {
        const Date d(static_cast<long>(days()[i].count));
        return pack(d.NYear4(), static_cast<std::uint32_t>(d.NMonth()),
                    static_cast<std::uint32_t>(d.Day()), static_cast<std::uint32_t>(d.NDOW() - 1));
    });

    add(kParseNumeric, "datelib", Result::Count, "",
        [](std::size_t i) -> std::int64_t { return Date(mdy_text(i)).julDate(); });
    add(kParseDayFirst, "datelib", Result::Count, "",
        [](std::size_t i) -> std::int64_t { return Date(day_first()[i].text).julDate(); });
    add(kParseNameFirst, "datelib", Result::Count, "",
        [](std::size_t i) -> std::int64_t { return Date(abbreviated_text(i)).julDate(); });

    // The dates to write are made once; formatting reads them and writes cbuf.
    static const std::vector<Date> dates = [] {
        std::vector<Date> v;
        for (const Day& d : days()) v.emplace_back(static_cast<long>(d.count));
        return v;
    }();
    add(kFormatMdy, "datelib", Result::Text, "", [](std::size_t i) -> std::int64_t {
        const char* text = dates[i].formatDate(datelib::MDY);
        captured(text);
        return summary(text);
    });
    add(kFormatFull, "datelib", Result::Text, "", [](std::size_t i) -> std::int64_t {
        const char* text = dates[i].formatDate(datelib::FULL);
        captured(text);
        return summary(text);
    });

    // A working date is assigned (all five fields, no conversion) and then moved.
    add(kAddMonths, "datelib", Result::Count, "", [](std::size_t i) -> std::int64_t {
        Date work;
        work = dates[i];
        return work.AddMonths(days()[i].months).julDate();
    });
}

}  // namespace bench
