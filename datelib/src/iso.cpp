// ISO 8601 output: the day of the count as proleptic Gregorian fields with astronomical years.
#include <cstring>
#include <string>

#include <datelib/date.h>
#include <datelib/detail/civil.h>

#include "digits.h"

namespace datelib {
namespace {

// "1991-07-13", "0000-01-01", "-0044-03-15", "+10000-01-01": at least four year digits, a sign
// before years below 0 and above 9999, as java.time.LocalDate writes them. Returns the end.
char* putIso(char* p, const detail::civil::Ymd& c) noexcept {
    using detail::kPairs;
    std::int64_t y = c.year;
    if (y < 0) {
        *p++ = '-';
        y = -y;
    } else if (y > 9999) {
        *p++ = '+';
    }
    auto u = static_cast<std::uint64_t>(y);
    if (u <= 9999) {
        std::memcpy(p, &kPairs.text[2 * (u / 100)], 2);
        std::memcpy(p + 2, &kPairs.text[2 * (u % 100)], 2);
        p += 4;
    } else {
        char tmp[20];
        unsigned n = 0;
        while (u != 0) {
            tmp[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        }
        while (n != 0) *p++ = tmp[--n];
    }
    p[0] = '-';
    std::memcpy(p + 1, &kPairs.text[2 * c.month], 2);
    p[3] = '-';
    std::memcpy(p + 4, &kPairs.text[2 * c.day], 2);
    return p + 6;
}

}  // namespace

std::size_t Date::isoTo(char* out, std::size_t size) const noexcept {
    char text[TEXT_CAPACITY];
    std::size_t n = 0;
    if (month != 0 || day != 0 || year != 0) {
        // The count as std::chrono reads it, the Julian day number less 1: the day, whatever the
        // fields.
        const detail::civil::Ymd c = detail::civil::gregorian_from_jdn(julDate() + 1);
        n = static_cast<std::size_t>(putIso(text, c) - text);
    }
    if (size != 0) {
        const std::size_t k = n < size ? n : size - 1;
        std::memcpy(out, text, k);
        out[k] = 0;
    }
    return n;
}

std::string Date::toIso() const {
    char text[TEXT_CAPACITY];
    const std::size_t n = isoTo(text, sizeof text);
    return std::string(text, n);
}

}  // namespace datelib
