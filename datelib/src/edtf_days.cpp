// The days an EDTF date names in a calendar.
#include "edtf_days.h"

#include <datelib/detail/civil.h>
#include <datelib/detail/digits.h>

namespace datelib::detail::edtf {
namespace {

using datelib::edtf::Date;
using datelib::edtf::YearForm;

constexpr std::int64_t kPow10[] = {1,       10,       100,       1000,       10000,      100000,
                                   1000000, 10000000, 100000000, 1000000000, 10000000000};

// The rule of the span a far year falls in: the first span's before the 32-bit days, the
// last span's after them.
bool farIsGregorian(const Calendar& c, std::int64_t y) noexcept {
    const auto spans = c.spans();
    const Rule r = y < 0 ? spans.front().rule : spans.back().rule;
    return r == Rule::gregorian;
}

std::int64_t farJdn(bool gregorian, std::int64_t y, unsigned m, unsigned d) noexcept {
    const auto year = static_cast<std::int32_t>(y);
    return gregorian ? civil::to_jdn_wide<true>(year, m, d) : civil::to_jdn_wide<false>(year, m, d);
}

unsigned farMonthLength(bool gregorian, std::int64_t y, unsigned m) noexcept {
    const auto year = static_cast<std::int32_t>(y);
    return civil::month_length(gregorian ? civil::gregorian_leap(year) : civil::julian_leap(year),
                               m);
}

bool near(std::int64_t y) noexcept { return y >= -kCalendarYears && y <= kCalendarYears; }

std::optional<std::int64_t> dayJdn(const Calendar& c, std::int64_t y, unsigned m,
                                   unsigned d) noexcept {
    if (near(y)) {
        const auto j = c.jdn(CivilDate{static_cast<std::int32_t>(y), static_cast<std::uint8_t>(m),
                                       static_cast<std::uint8_t>(d)});
        if (!j) return std::nullopt;
        return *j;
    }
    const bool g = farIsGregorian(c, y);
    if (d > farMonthLength(g, y, m)) return std::nullopt;
    return farJdn(g, y, m, d);
}

std::optional<DaySpan> monthSpan(const Calendar& c, std::int64_t y, unsigned m) noexcept {
    if (near(y) && c.yearStart() == YearStart{1, 1}) {
        const auto r = c.monthDays(static_cast<std::int32_t>(y), m);
        if (!r) return std::nullopt;
        return DaySpan{r->first, r->last};
    }
    // Years as reckoned from another start day, and far years: the month's days one by one.
    std::optional<std::int64_t> first, last;
    for (unsigned d = 1; d <= 31 && !first; ++d) first = dayJdn(c, y, m, d);
    for (unsigned d = 31; d >= 1 && !last; --d) last = dayJdn(c, y, m, d);
    if (!first || !last) return std::nullopt;
    return DaySpan{*first, *last};
}

std::optional<DaySpan> yearSpan(const Calendar& c, std::int64_t y) noexcept {
    if (near(y) && c.spans().size() == 1 && c.yearStart() == YearStart{1, 1}) {
        // One rule and January years: the year runs from January 1 to December 31.
        const auto year = static_cast<std::int32_t>(y);
        const auto a = c.jdn(CivilDate{year, 1, 1}), b = c.jdn(CivilDate{year, 12, 31});
        if (a && b) return DaySpan{*a, *b};
    }
    if (near(y)) {
        const auto r = c.yearDays(static_cast<std::int32_t>(y));
        if (!r) return std::nullopt;
        return DaySpan{r->first, r->last};
    }
    const bool g = farIsGregorian(c, y);
    return DaySpan{farJdn(g, y, 1, 1), farJdn(g, y, 12, 31)};
}

// Seasons and the other groupings of months: first month, last month, and whether the last
// month falls in the next year (the winters that run from December on).
struct Grouping {
    unsigned first;
    unsigned last;
    bool nextYear;
};
constexpr Grouping kGroupings[] = {
    {3, 5, false},  {6, 8, false},  {9, 11, false}, {12, 2, true},    // 21-24 seasons
    {3, 5, false},  {6, 8, false},  {9, 11, false}, {12, 2, true},    // 25-28 northern
    {9, 11, false}, {12, 2, true},  {3, 5, false},  {6, 8, false},    // 29-32 southern
    {1, 3, false},  {4, 6, false},  {7, 9, false},  {10, 12, false},  // 33-36 quarters
    {1, 4, false},  {5, 8, false},  {9, 12, false},                   // 37-39 quadrimesters
    {1, 6, false},  {7, 12, false},                                   // 40-41 semesters
};
static_assert(sizeof kGroupings / sizeof kGroupings[0] == 41 - 21 + 1);

// The first (or, going back, the last) day of the date in the year y, if the year has one.
std::optional<std::int64_t> endInYear(const Date& d, const Calendar& c, std::int64_t y,
                                      bool last) noexcept {
    if (!d.hasMonth()) {
        const auto s = yearSpan(c, y);
        if (!s) return std::nullopt;
        return last ? s->last : s->first;
    }
    if (d.isSeason()) {
        const Grouping& g = kGroupings[d.month - 21];
        const auto s = last ? monthSpan(c, y + g.nextYear, g.last) : monthSpan(c, y, g.first);
        if (!s) return std::nullopt;
        return last ? s->last : s->first;
    }
    const unsigned mx = digitMask(d.unspecified, 4, 2), dx = digitMask(d.unspecified, 6, 2);
    // Months and days given in full are the only candidates; X digits try each that fits.
    const unsigned months = mx ? 12 : 1, days = dx ? 31 : 1;
    for (unsigned i = 0; i < months; ++i) {
        const unsigned m = !mx ? d.month : last ? 12 - i : 1 + i;
        if (!matches(m, d.month, mx, 2)) continue;
        if (!d.hasDay()) {
            if (const auto s = monthSpan(c, y, m)) return last ? s->last : s->first;
            continue;
        }
        for (unsigned k = 0; k < days; ++k) {
            const unsigned day = !dx ? d.day : last ? 31 - k : 1 + k;
            if (!matches(day, d.day, dx, 2)) continue;
            if (const auto j = dayJdn(c, y, m, day)) return j;
        }
    }
    return std::nullopt;
}

}  // namespace

YearRange yearRange(const Date& d) noexcept {
    const std::int64_t magnitude = d.year < 0 ? -std::int64_t{d.year} : d.year;
    std::int64_t lo = magnitude, hi = magnitude;
    if (const unsigned x = d.unspecified & 0xFu) {
        for (int i = 0; i < 4; ++i)
            if (x & (8u >> i)) hi += 9 * kPow10[i];
    } else if (d.significant != 0) {
        const int n =
            d.form == YearForm::digits
                ? 4
                : static_cast<int>(detail::digitCount(static_cast<std::uint64_t>(magnitude)));
        if (d.significant < n) {
            const std::int64_t p = kPow10[n - d.significant];
            lo = magnitude / p * p;
            hi = lo + p - 1;
        }
    }
    if (d.negative || d.year < 0) return YearRange{-hi, -lo};
    return YearRange{lo, hi};
}

bool yearMatches(const Date& d, std::int64_t y) noexcept {
    const unsigned x = d.unspecified & 0xFu;
    if (x == 0) return true;
    if (d.negative && y == 0) return false;  // -0XXX: the years -1 to -999
    const std::int64_t magnitude = y < 0 ? -y : y;
    const std::int64_t written = d.year < 0 ? -std::int64_t{d.year} : d.year;
    return matches(static_cast<unsigned>(magnitude), static_cast<unsigned>(written),
                   digitMask(x, 0, 4), 4);
}

bool anyMonth(const Date& d) noexcept {
    if (!d.hasMonth() || d.isSeason()) return true;
    for (unsigned m = 1; m <= 12; ++m)
        if (matches(m, d.month, digitMask(d.unspecified, 4, 2), 2)) return true;
    return false;
}

std::optional<DaySpan> dateDays(const Date& d, const Calendar& c) noexcept {
    YearRange r = yearRange(d);
    constexpr std::int64_t lo32 = civil::kMinJdn, hi32 = civil::kMaxJdn;
    if (r.lo < lo32) r.lo = lo32;
    if (r.hi > hi32) r.hi = hi32;
    std::optional<std::int64_t> first, last;
    // Year precision: the ends of the range. Else the years one by one from either end (only
    // X years have more than one, and most find their day at once).
    if (!d.hasMonth() && (d.unspecified & 0xFu) == 0) {
        first = endInYear(d, c, r.lo, false);
        last = endInYear(d, c, r.hi, true);
    } else {
        for (std::int64_t y = r.lo; y <= r.hi && !first; ++y)
            if (yearMatches(d, y)) first = endInYear(d, c, y, false);
        for (std::int64_t y = r.hi; y >= r.lo && !last; --y)
            if (yearMatches(d, y)) last = endInYear(d, c, y, true);
    }
    if (!first || !last) return std::nullopt;
    return DaySpan{*first, *last};
}

}  // namespace datelib::detail::edtf
