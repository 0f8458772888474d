// Reads back through Date::parse what formatTo and isoTo write for days of the count: every full
// date text, that is FULL and EUROPEAN with and without ABBREVIATE, MDY (which writes no era)
// for years 1 and later, and ISO 8601.
#ifndef DATELIB_TESTS_CHECKED_ROUND_TRIP_H
#define DATELIB_TESTS_CHECKED_ROUND_TRIP_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <datelib/date.h>

namespace datelib::testing {

struct RoundTripReport {
    long days = 0;
    long texts = 0;
    long failures = 0;
    std::vector<std::string> examples;  // the first few failures
};

// Days `first`, `first + step`, ... up to `last`.
inline RoundTripReport roundTripDays(long first, long last, long step) {
    struct Form {
        int type, options;
        bool era;  // whether the form writes the era, so that B.C.E. days read back
    };
    constexpr Form forms[] = {{FULL, 0, true},
                              {FULL, ABBREVIATE, true},
                              {EUROPEAN, 0, true},
                              {EUROPEAN, ABBREVIATE, true},
                              {MDY, 0, false}};
    RoundTripReport report;
    const auto check = [&report](long count, const char* text, std::size_t n) {
        ++report.texts;
        const ParseResult r = Date::parse(std::string_view(text, n));
        if (r && r.date.julDate() == count) return;
        if (++report.failures <= 5) {
            char line[96];
            std::snprintf(line, sizeof line, "%ld: \"%s\" -> error %d, count %ld", count, text,
                          static_cast<int>(r.error), r.date.julDate());
            report.examples.emplace_back(line);
        }
    };
    for (long count = first; count <= last; count += step) {
        const Date d(count);
        ++report.days;
        char text[TEXT_CAPACITY];
        for (const Form& f : forms) {
            if (!f.era && d.NYear4() < 1) continue;
            check(count, text, d.formatTo(text, sizeof text, f.type, f.options));
        }
        check(count, text, d.isoTo(text, sizeof text));
    }
    return report;
}

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_CHECKED_ROUND_TRIP_H
