#include "dates.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "calendar_systems.h"

namespace datelib::cli {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number of at most `maxDigits` digits, with an optional sign.
template <typename T>
std::optional<T> number(std::string_view s, std::size_t maxDigits) {
    std::size_t sign = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (s.size() == sign || s.size() - sign > maxDigits || !isDigit(s[sign])) return std::nullopt;
    T value{};
    const char* first = s.data() + sign;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return s[0] == '-' ? static_cast<T>(-value) : value;
}

// Year, month and day as written: "1700-02-29" (astronomical year, as ISO 8601 writes it) or
// "2/29/1700" and "2-29-1700" (month first, the year as written). Other texts are read by the
// library, and then give the fields of its own calendar.
std::optional<CivilDate> writtenFields(std::string_view s) {
    const auto twoFields = [](std::string_view a, std::string_view b, std::string_view y,
                              bool astronomical) -> std::optional<CivilDate> {
        const auto m = number<int>(a, 2), d = number<int>(b, 2);
        auto year = number<std::int32_t>(y, 9);
        if (!m || !d || !year || a[0] == '+' || a[0] == '-' || b[0] == '+' || b[0] == '-')
            return std::nullopt;
        if (*m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
        if (!astronomical) {  // no year 0; -1 is 1 B.C.E.
            if (*year == 0) return std::nullopt;
            if (*year < 0) *year += 1;
        }
        return CivilDate{*year, static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*d)};
    };
    const std::size_t n = s.size();
    if (n >= 10 && s[n - 3] == '-' && s[n - 6] == '-')  // [+-]YYYY-MM-DD
        return twoFields(s.substr(n - 5, 2), s.substr(n - 2), s.substr(0, n - 6), true);
    for (const char sep : {'/', '-'}) {
        const std::size_t a = s.find(sep);
        if (a == std::string_view::npos || a == 0) continue;
        const std::size_t b = s.find(sep, a + 1);
        if (b == std::string_view::npos) continue;
        return twoFields(s.substr(0, a), s.substr(a + 1, b - a - 1), s.substr(b + 1), false);
    }
    return std::nullopt;
}

// Sets `error` to `why`; false, for the reader to return.
bool refuse(std::string& error, std::string_view why) {
    error = why;
    return false;
}

// The day number, or false when the day lies outside the library's range.
bool inRange(std::int64_t jdn, std::int32_t& out, std::string& error) {
    if (jdn < kFirstDateJdn || jdn > kLastDateJdn)
        return refuse(error, std::string(kOutsideDateRange) +
                                 " (jdn:" + std::to_string(kFirstDateJdn) +
                                 " to jdn:" + std::to_string(kLastDateJdn) + ")");
    out = static_cast<std::int32_t>(jdn);
    return true;
}

// Sets `error` to the reason a text did not read, and where: "the month has no such day, at
// byte 2"; false, for the reader to return.
bool refuseText(const ParseResult& r, std::string& error) {
    error = describe(r.error);
    error += ", at byte ";
    error += std::to_string(r.offset);
    return false;
}

// The words for days near today, and how far from it each lies.
struct NearDay {
    std::string_view word;
    int offset;
};
constexpr NearDay kNearDays[] = {{"today", 0}, {"tomorrow", 1}, {"yesterday", -1}};

}  // namespace

std::string_view trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool applyYearStart(std::string_view text, Calendar& calendar, std::string& error) {
    const std::size_t colon = text.find(':');
    const std::string_view day = text.substr(0, colon);
    const std::size_t dash = day.find('-');
    const auto m =
        dash == std::string_view::npos ? std::nullopt : number<int>(day.substr(0, dash), 2);
    const auto d =
        dash == std::string_view::npos ? std::nullopt : number<int>(day.substr(dash + 1), 2);
    if (!m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31 || day[0] == '+' || day[0] == '-' ||
        day[dash + 1] == '+' || day[dash + 1] == '-')
        return refuse(error, "not a day such as 3-25");
    // The day of a common year's month: February 29 begins no year three times in four.
    if (*d > Date(*m, 1, 2001).DaysInMonth()) return refuse(error, "not a day of every year");
    std::int32_t lastYear = std::numeric_limits<std::int32_t>::max();
    if (colon != std::string_view::npos) {
        const auto y = number<std::int32_t>(text.substr(colon + 1), 6);
        if (!y) return refuse(error, "the last year after ':' is not a year");
        lastYear = *y;
    } else if (calendar.spans().size() > 1) {
        lastYear = calendar.civil(calendar.spans().back().first).year - 1;
    }
    calendar = calendar.withYearStart(
        YearStart{static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*d)}, lastYear);
    return true;
}

std::int32_t todayJdn() {
    Date today;
    today.Set();
    return static_cast<std::int32_t>(today.julDate() + 1);
}

bool DateReader::read(std::string_view text, std::int32_t& jdn, std::string& error) const {
    const std::string_view s = trim(text);
    for (const NearDay& near : kNearDays)
        if (equalsIgnoringCase(s, near.word)) return inRange(todayJdn() + near.offset, jdn, error);
    if (s.size() > 4 && equalsIgnoringCase(s.substr(0, 4), "jdn:")) {
        const auto n = number<std::int64_t>(s.substr(4), 18);
        if (!n) return refuse(error, "jdn: is not followed by a day number");
        return inRange(*n, jdn, error);
    }
    if (system) {
        std::int32_t day = 0;
        if (!readInSystem(*system, s, day, error)) return false;
        return inRange(day, jdn, error);
    }
    if (in) {
        std::optional<CivilDate> fields = writtenFields(s);
        if (!fields) {
            const ParseResult r = Date::parse(s);
            if (!r) return refuseText(r, error);
            fields = CivilDate{astronomicalYear(r.date), static_cast<std::uint8_t>(r.date.NMonth()),
                               static_cast<std::uint8_t>(r.date.Day())};
        }
        const auto day = in->jdn(*fields);
        if (!day) return refuse(error, "no such day in that calendar");
        return inRange(*day, jdn, error);
    }
    const ParseResult r = Date::parse(s);
    if (!r) return refuseText(r, error);
    jdn = static_cast<std::int32_t>(r.date.julDate() + 1);
    return true;
}

std::optional<Amount> amountNamed(std::string_view text, std::string* error) {
    const auto refused = [&](std::string_view why) -> std::optional<Amount> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    if (text.size() < 2) return refused("not an amount");
    const auto unit = static_cast<Unit>(text.back());
    if (unit != Unit::day && unit != Unit::week && unit != Unit::month && unit != Unit::year)
        return refused("not an amount");
    const std::string_view digits = text.substr(0, text.size() - 1);
    const std::size_t sign = digits[0] == '+' || digits[0] == '-' ? 1 : 0;
    if (digits.size() == sign || !std::all_of(digits.begin() + sign, digits.end(), isDigit))
        return refused("not an amount");
    // Nine digits reach past every day of the range in any unit.
    const auto n = number<std::int64_t>(digits, 9);
    if (!n) return refused("amount too large");
    return Amount{*n, unit};
}

bool addAmount(std::int32_t& jdn, const Amount& amount, bool clamp, const Calendar& calendar) {
    std::int64_t moved = 0;
    if (amount.unit == Unit::day || amount.unit == Unit::week) {
        moved = jdn + amount.count * (amount.unit == Unit::week ? 7 : 1);
    } else {
        // More months than the range holds leave it whatever the day.
        constexpr std::int64_t kMonthsInRange = (kLastDateYear - kFirstDateYear + 2) * 12;
        const std::int64_t months = amount.count * (amount.unit == Unit::year ? 12 : 1);
        if (months < -kMonthsInRange || months > kMonthsInRange) return false;
        const auto day = calendar.addMonths(jdn, static_cast<std::int32_t>(months),
                                            clamp ? Overflow::clamp : Overflow::roll);
        if (!day) return false;
        moved = *day;
    }
    if (moved < kFirstDateJdn || moved > kLastDateJdn) return false;
    jdn = static_cast<std::int32_t>(moved);
    return true;
}

bool addAmounts(std::int32_t& jdn, std::span<const Amount> amounts, bool clamp,
                const Calendar& calendar) {
    for (const Amount& a : amounts)
        if (!addAmount(jdn, a, clamp, calendar)) return false;
    return true;
}

Difference difference(std::int32_t from, std::int32_t to, Unit largest, bool clamp,
                      const Calendar& calendar) {
    Difference d;
    d.largest = largest;
    const std::int64_t days = std::int64_t{to} - from;
    if (largest == Unit::day) {
        d.days = days;
        return d;
    }
    if (largest == Unit::week) {
        d.weeks = days / 7;
        d.days = days % 7;
        return d;
    }
    const auto monthIndex = [&](std::int32_t jdn) {
        const CivilDate x = calendar.civil(jdn);
        return std::int64_t{x.year} * 12 + x.month - 1;
    };
    // The day n months from `from` only moves on as n grows, so the answer is the n where `to`
    // is first passed, less one step. Going forward one month more than the months between the
    // fields always passes `to`; going back it may not, where the day of `from` runs past the
    // end of the shorter month before `to`'s and counts on into it (May 31 less three months is
    // "February 31", March 2 or 3), so the search starts from there outward, then comes in.
    const int step = days >= 0 ? 1 : -1;
    const auto within = [&](std::int64_t months) {  // not past `to` (and inside the range)
        std::int32_t moved = from;
        if (!addAmount(moved, Amount{months, Unit::month}, clamp, calendar)) return false;
        return step > 0 ? moved <= to : moved >= to;
    };
    std::int64_t months = monthIndex(to) - monthIndex(from);
    while (within(months + step)) months += step;
    while (months != 0 && !within(months)) months -= step;
    std::int32_t at = from;
    addAmount(at, Amount{months, Unit::month}, clamp, calendar);
    d.days = to - at;
    if (largest == Unit::year) {
        d.years = months / 12;
        d.months = months % 12;
    } else {
        d.months = months;
    }
    return d;
}

}  // namespace datelib::cli
