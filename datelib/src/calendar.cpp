// The date record, its constructors and setters, and the two calendar conversions.
#include <datelib/date.h>

#include "detail.h"

namespace datelib {

static_assert(sizeof(std::uint32_t) == 4 && sizeof(std::int16_t) == 2 && sizeof(std::uint8_t) == 1);
static_assert(sizeof(dosdate_t) <= 6, "day, month, 16-bit year and weekday");

const std::int16_t Date::month_lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Date::Date(const dosdate_t& d) noexcept
    : julian(0), year(static_cast<std::int16_t>(d.year)), month(d.month), day(d.day), wday(0) {
    mdy_to_julian();
}

Date& Date::Set() noexcept {
    const dosdate_t t = today();
    month = t.month;
    day = t.day;
    year = static_cast<std::int16_t>(t.year);
    mdy_to_julian();
    return *this;
}

Date& Date::Set(int m, int d, int y) noexcept {
    month = detail::low8(m);
    const std::int16_t y16 = detail::wrap16(y);
    year = y16 > 9999 ? 0 : y16;
    const std::int16_t d16 = detail::wrap16(d);
    const int limit = DaysInMonth();
    // Only the upper end is cut; a day of 0 or below is stored as its low 8 bits.
    day = detail::low8(d16 > limit ? limit : d16);
    mdy_to_julian();
    return *this;
}

Date& Date::Set(long j) noexcept {
    julian = static_cast<std::uint32_t>(j);
    julian_to_mdy();
    return *this;
}

int Date::isLeapYear() const noexcept { return detail::is_leap_year(year) ? 1 : 0; }

dosdate_t Date::getDate() const noexcept {
    return dosdate_t{day, month, static_cast<unsigned short>(year), 0};
}

}  // namespace datelib
