// Day arithmetic and comparison, all on the day count.
#include <datelib/date.h>

#include "detail.h"

namespace datelib {
namespace {

// The count moves in 32-bit two's complement: unsigned arithmetic wraps without overflow, and
// a delta of any width is taken as its low 32 bits.
constexpr long later(std::uint32_t julian, long long n) noexcept {
    return detail::wrap32(julian + static_cast<std::uint32_t>(n));
}
constexpr long earlier(std::uint32_t julian, long long n) noexcept {
    return detail::wrap32(julian - static_cast<std::uint32_t>(n));
}

}  // namespace

Date Date::operator+(long n) const noexcept { return Date(later(julian, n)); }
Date Date::operator+(int n) const noexcept { return Date(later(julian, detail::wrap16(n))); }
Date Date::operator-(long n) const noexcept { return Date(earlier(julian, n)); }
Date Date::operator-(int n) const noexcept { return Date(earlier(julian, detail::wrap16(n))); }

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
