// This library on every workload, through its public interface only.
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <datelib/calendars.h>
#include <datelib/date.h>
#include <datelib/fmt.h>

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

    // The checked reader on the same texts, and on ISO 8601 text.
    const char* checked = "Date::parse, which checks the text and reports why it fails";
    add(kParseNumeric, "datelib Date::parse", Result::Count, checked,
        [](std::size_t i) -> std::int64_t { return Date::parse(mdy_text(i)).date.julDate(); });
    add(kParseDayFirst, "datelib Date::parse", Result::Count, checked,
        [](std::size_t i) -> std::int64_t {
            return Date::parse(day_first()[i].text).date.julDate();
        });
    add(kParseNameFirst, "datelib Date::parse", Result::Count, checked,
        [](std::size_t i) -> std::int64_t {
            return Date::parse(abbreviated_text(i)).date.julDate();
        });
    add(kParseIso, "datelib", Result::Count, "Date::parse",
        [](std::size_t i) -> std::int64_t { return Date::parse(iso_text(i)).date.julDate(); });

    // The texts held in std::strings.
    add_strings(
        kParseNumericStrings, "datelib", Result::Count, "",
        [](std::size_t i) -> std::int64_t { return Date(strings().mdy[i].c_str()).julDate(); });
    add_strings(kParseDayFirstStrings, "datelib", Result::Count, "",
                [](std::size_t i) -> std::int64_t {
                    return Date(strings().day_first[i].c_str()).julDate();
                });
    add_strings(kParseNameFirstStrings, "datelib", Result::Count, "",
                [](std::size_t i) -> std::int64_t {
                    return Date(strings().abbreviated[i].c_str()).julDate();
                });
    add_strings(
        kParseNumericStrings, "datelib Date::parse", Result::Count, checked,
        [](std::size_t i) -> std::int64_t { return Date::parse(strings().mdy[i]).date.julDate(); });
    add_strings(kParseDayFirstStrings, "datelib Date::parse", Result::Count, checked,
                [](std::size_t i) -> std::int64_t {
                    return Date::parse(strings().day_first[i]).date.julDate();
                });
    add_strings(kParseNameFirstStrings, "datelib Date::parse", Result::Count, checked,
                [](std::size_t i) -> std::int64_t {
                    return Date::parse(strings().abbreviated[i]).date.julDate();
                });

    // The calendar layer, as Date's own calendar (Julian to October 4, 1582), on the same days.
    static const datelib::Calendar italy = *datelib::Calendar::region("IT");
    add(kMdyToCount, "datelib Calendar", Result::Count, "Calendar::region(\"IT\").jdn, less 1",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            return *italy.jdn({d.year, d.month, d.day}) - 1;
        });
    add(kCountToFields, "datelib Calendar", Result::Fields,
        "Calendar::region(\"IT\").civil and weekday", [](std::size_t i) -> std::int64_t {
            const std::int32_t jdn = days()[i].count + 1;
            const datelib::CivilDate c = italy.civil(jdn);
            return pack(c.year, c.month, c.day,
                        static_cast<std::uint32_t>(datelib::weekday(jdn)) - 1);
        });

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

    // The checked writers against formatDate and a copy of its text out of cbuf.
    struct Form {
        const char* workload;
        int type;
        const char* fmtStyle;
    };
    for (const Form f :
         {Form{kFormatMdy, datelib::MDY, "{:M}"}, Form{kFormatFull, datelib::FULL, "{:F}"}}) {
        const int type = f.type;
        add(f.workload, "datelib formatDate + copy", Result::Text,
            "formatDate, then the text copied out", [type](std::size_t i) -> std::int64_t {
                char out[datelib::TEXT_CAPACITY];
                const char* text = dates[i].formatDate(type);
                std::memcpy(out, text, std::strlen(text) + 1);
                captured(out);
                return summary(out);
            });
        add(f.workload, "datelib formatTo", Result::Text, "formatTo into the caller's buffer",
            [type](std::size_t i) -> std::int64_t {
                char out[datelib::TEXT_CAPACITY];
                dates[i].formatTo(out, sizeof out, type, 0);
                captured(out);
                return summary(out);
            });
    }
    // The fmt formatter as a caller writes it, with the format string checked at compile time.
    add(kFormatMdy, "datelib fmt formatter", Result::Text,
        "fmt::format_to_n(\"{:M}\") into a buffer", [](std::size_t i) -> std::int64_t {
            char out[datelib::TEXT_CAPACITY];
            *fmt::format_to_n(out, sizeof out - 1, "{:M}", dates[i]).out = 0;
            captured(out);
            return summary(out);
        });
    add(kFormatFull, "datelib fmt formatter", Result::Text,
        "fmt::format_to_n(\"{:F}\") into a buffer", [](std::size_t i) -> std::int64_t {
            char out[datelib::TEXT_CAPACITY];
            *fmt::format_to_n(out, sizeof out - 1, "{:F}", dates[i]).out = 0;
            captured(out);
            return summary(out);
        });
    // The shapes of fmt that give a std::string, beside formatDate and a std::string of its text
    // (the short-string buffer holds "7/13/1991", so nothing allocates).
    add(kFormatMdy, "datelib formatDate + std::string", Result::Text,
        "formatDate, then a std::string of the text", [](std::size_t i) -> std::int64_t {
            const std::string text(dates[i].formatDate(datelib::MDY));
            captured(text);
            return summary(text.c_str());
        });
    add(kFormatMdy, "datelib fmt::format", Result::Text, "fmt::format(\"{:M}\") to std::string",
        [](std::size_t i) -> std::int64_t {
            const std::string text = fmt::format("{:M}", dates[i]);
            captured(text);
            return summary(text.c_str());
        });
    add(kFormatMdy, "datelib fmt::format_to", Result::Text,
        "fmt::format_to(std::back_inserter(text), \"{:M}\") into an empty std::string",
        [](std::size_t i) -> std::int64_t {
            std::string text;
            fmt::format_to(std::back_inserter(text), "{:M}", dates[i]);
            captured(text);
            return summary(text.c_str());
        });
    add(kFormatIso, "datelib", Result::Text, "isoTo into the caller's buffer",
        [](std::size_t i) -> std::int64_t {
            char out[datelib::TEXT_CAPACITY];
            dates[i].isoTo(out, sizeof out);
            captured(out);
            return summary(out);
        });
    add(kFormatIso, "datelib toIso", Result::Text, "toIso to std::string (short-string buffer)",
        [](std::size_t i) -> std::int64_t {
            const std::string text = dates[i].toIso();
            captured(text);
            return summary(text.c_str());
        });
    add(kFormatIso, "datelib fmt::format", Result::Text, "fmt::format(\"{}\") to std::string",
        [](std::size_t i) -> std::int64_t {
            const std::string text = fmt::format("{}", dates[i]);
            captured(text);
            return summary(text.c_str());
        });
    add(kFormatIso, "datelib fmt formatter", Result::Text, "fmt::format_to_n(\"{}\") into a buffer",
        [](std::size_t i) -> std::int64_t {
            char out[datelib::TEXT_CAPACITY];
            const auto r = fmt::format_to_n(out, sizeof out - 1, "{}", dates[i]);
            *r.out = 0;
            captured(out);
            return summary(out);
        });

    // A working date is assigned (all five fields, no conversion) and then moved.
    add(kAddMonths, "datelib", Result::Count, "", [](std::size_t i) -> std::int64_t {
        Date work;
        work = dates[i];
        return work.AddMonths(days()[i].months).julDate();
    });
}

}  // namespace bench
