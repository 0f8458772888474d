// Calendar queries (day, week, first and last days) and the week, month and year adjusters.
#include <datelib/date.h>

#include "detail.h"

namespace datelib {

int Date::DOY() const noexcept {
    const Date jan1(1, 1, year);
    return detail::wrap16(julian - jan1.julian + 1u);
}

dosdate_t Date::eom() const noexcept {
    // December ends on the 31st of its own year; counting back from January 1 of year + 1
    // would land in the wrong year where year + 1 is 0 (converted like -1) or wraps.
    if (month == 12) return dosdate_t{31, 12, static_cast<unsigned short>(year), 0};
    // Month 13 is January of the next year, so the month after any other is simply month + 1.
    Date next(month + 1, 1, year);
    next--;
    return dosdate_t{next.day, next.month, static_cast<unsigned short>(next.year), 0};
}

int Date::FirstDOM() const noexcept { return Date(month, 1, year).wday; }

int Date::WOM() noexcept {
    // The day's place in its month by the count, not its number: after October 4, 1582 the
    // next day is the 15th, yet it stands fifth in the month's weeks.
    const Date first(month, 1, year);
    const std::int16_t place = detail::wrap16(julian - first.julian + 1u);
    return detail::wrap16((detail::wrap16(place + first.wday - 1 - wday)) / 7 + 1);
}

int Date::WOY() noexcept {
    const Date jan1(1, 1, year);
    const std::uint32_t doy = julian - jan1.julian + 1u;
    return detail::wrap16(doy / 7u + 1u);
}

Date Date::BOM() noexcept { return Date(month, 1, year); }

// The day before the first of the next month; month 13 counts as January of the next year.
Date Date::EOM() noexcept { return Date(month + 1, 1, year) - 1L; }

Date Date::BOY() noexcept { return Date(1, 1, year); }

// December 31 is a real day of every year, so it is built directly: the day before January 1
// of year + 1 would be December 31 of -2 for year -1, and year 32767 + 1 wraps.
Date Date::EOY() noexcept { return Date(12, 31, year); }

Date& Date::AddWeeks(int n) noexcept {
    julian += static_cast<std::uint32_t>(7 * static_cast<std::int32_t>(detail::wrap16(n)));
    julian_to_mdy();
    return *this;
}

Date& Date::AddYears(int n) noexcept {
    year = detail::wrap16(year + detail::wrap16(n));
    mdy_to_julian();
    return *this;
}

}  // namespace datelib
