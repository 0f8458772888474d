// Day arithmetic and comparison, all on the day count.
#include <datelib/date.h>

#include "detail.h"

namespace datelib {

long Date::operator-(const Date& other) const noexcept {
    return static_cast<std::int32_t>(julian - other.julian);
}

Date& Date::operator+=(long n) noexcept {
    julian += static_cast<std::uint32_t>(n);
    julian_to_mdy();
    return *this;
}

Date& Date::operator-=(long n) noexcept {
    julian -= static_cast<std::uint32_t>(n);
    julian_to_mdy();
    return *this;
}

// The prefix steps hand back the date before the step, the postfix steps the date after it;
// every returned date is made by the copy constructor, which recounts from the fields.
Date Date::operator++() noexcept {
    const Date before(*this);
    ++julian;
    julian_to_mdy();
    return Date(before);
}

Date Date::operator++(int) noexcept {
    ++julian;
    julian_to_mdy();
    return Date(*this);
}

Date Date::operator--() noexcept {
    const Date before(*this);
    --julian;
    julian_to_mdy();
    return Date(before);
}

Date Date::operator--(int) noexcept {
    --julian;
    julian_to_mdy();
    return Date(*this);
}

int Date::operator<(const Date& other) const noexcept { return julian < other.julian; }
int Date::operator<=(const Date& other) const noexcept { return julian <= other.julian; }
int Date::operator>(const Date& other) const noexcept { return julian > other.julian; }
int Date::operator>=(const Date& other) const noexcept { return julian >= other.julian; }
int Date::operator==(const Date& other) const noexcept { return julian == other.julian; }
int Date::operator!=(const Date& other) const noexcept { return julian != other.julian; }

}  // namespace datelib
