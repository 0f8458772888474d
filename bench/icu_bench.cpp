// ICU: a GregorianCalendar (hybrid Julian/Gregorian, like ours) and SimpleDateFormat, in UTC and
// the en_US locale. Texts are UTF-16 UnicodeStrings; parsing starts from UTF-8.
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "inputs.h"

namespace bench {
namespace {

constexpr double kMsPerDay = 86400000.0;

std::int64_t unix_days(UDate t) { return static_cast<std::int64_t>(std::floor(t / kMsPerDay)); }

void ok(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU: %s: %s\n", what, u_errorName(status));
        std::exit(1);
    }
}

icu::GregorianCalendar& calendar() {
    static icu::GregorianCalendar* cal = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto* c =
            new icu::GregorianCalendar(*icu::TimeZone::getGMT(), icu::Locale::getUS(), status);
        ok(status, "GregorianCalendar");
        return c;
    }();
    return *cal;
}

icu::SimpleDateFormat* make_format(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto* f = new icu::SimpleDateFormat(icu::UnicodeString(pattern, -1, US_INV),
                                        icu::Locale::getUS(), status);
    ok(status, pattern);
    f->setTimeZone(*icu::TimeZone::getGMT());
    return f;
}

icu::SimpleDateFormat& numeric() {
    static icu::SimpleDateFormat* f = make_format("M/d/yyyy");
    return *f;
}
icu::SimpleDateFormat& day_first_format() {
    static icu::SimpleDateFormat* f = make_format("d MMMM yyyy");
    return *f;
}
icu::SimpleDateFormat& name_first() {
    static icu::SimpleDateFormat* f = make_format("EEE, MMM d, yyyy");
    return *f;
}
icu::SimpleDateFormat& full() {
    static icu::SimpleDateFormat* f = make_format("EEEE, MMMM d, yyyy");
    return *f;
}

std::int64_t parsed(icu::SimpleDateFormat& f, const char* text) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate t = f.parse(icu::UnicodeString::fromUTF8(text), status);
    return U_FAILURE(status) ? 0 : unix_days(t);
}

std::int64_t formatted(icu::SimpleDateFormat& f, UDate t) {
    icu::UnicodeString s;
    f.format(t, s);
    if (capture != nullptr) {
        std::string utf8;
        s.toUTF8String(utf8);
        captured(utf8);
    }
    return s.charAt(0) * 256 + s.charAt(7);
}

}  // namespace

void register_icu() {
    const char* lib = "ICU";
    static const std::vector<UDate> times = [] {
        std::vector<UDate> v;
        for (const Day& d : days()) v.push_back(d.unix_days * kMsPerDay);
        return v;
    }();
    add(kMdyToCount, lib, Result::UnixDays, "Calendar clear, set(y, m, d), getTime",
        [](std::size_t i) -> std::int64_t {
            const Day& d = days()[i];
            icu::GregorianCalendar& cal = calendar();
            cal.clear();
            cal.set(d.year, static_cast<std::int32_t>(d.month) - 1,
                    static_cast<std::int32_t>(d.day));
            UErrorCode status = U_ZERO_ERROR;
            return unix_days(cal.getTime(status));
        });
    add(kCountToFields, lib, Result::Fields, "Calendar setTime, then get() of each field",
        [](std::size_t i) -> std::int64_t {
            icu::GregorianCalendar& cal = calendar();
            UErrorCode status = U_ZERO_ERROR;
            cal.setTime(times[i], status);
            const std::int32_t y = cal.get(UCAL_YEAR, status);
            const std::int32_t m = cal.get(UCAL_MONTH, status) + 1;
            const std::int32_t d = cal.get(UCAL_DATE, status);
            const std::int32_t w = cal.get(UCAL_DAY_OF_WEEK, status) - 1;
            return pack(y, static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(d),
                        static_cast<std::uint32_t>(w));
        });
    add(kParseNumeric, lib, Result::UnixDays,
        "SimpleDateFormat(\"M/d/yyyy\").parse of the UTF-8 text",
        [](std::size_t i) -> std::int64_t { return parsed(numeric(), mdy_text(i)); });
    add(kParseDayFirst, lib, Result::UnixDays,
        "SimpleDateFormat(\"d MMMM yyyy\").parse of the UTF-8 text",
        [](std::size_t i) -> std::int64_t {
            return parsed(day_first_format(), day_first()[i].text);
        });
    add(kParseNameFirst, lib, Result::UnixDays,
        "SimpleDateFormat(\"EEE, MMM d, yyyy\").parse of the UTF-8 text",
        [](std::size_t i) -> std::int64_t { return parsed(name_first(), abbreviated_text(i)); });
    add(kFormatMdy, lib, Result::Text, "SimpleDateFormat(\"M/d/yyyy\") to a UTF-16 UnicodeString",
        [](std::size_t i) -> std::int64_t { return formatted(numeric(), times[i]); });
    add(kFormatFull, lib, Result::Text,
        "SimpleDateFormat(\"EEEE, MMMM d, yyyy\") to a UTF-16 UnicodeString",
        [](std::size_t i) -> std::int64_t { return formatted(full(), times[i]); });
    add(kAddMonths, lib, Result::UnixDays,
        "other semantics: Calendar add(MONTH) cuts the day to the month's end",
        [](std::size_t i) -> std::int64_t {
            icu::GregorianCalendar& cal = calendar();
            UErrorCode status = U_ZERO_ERROR;
            cal.setTime(times[i], status);
            cal.add(UCAL_MONTH, days()[i].months, status);
            return unix_days(cal.getTime(status));
        });
}

}  // namespace bench
