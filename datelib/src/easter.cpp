// Easter Sunday as a Date.
#include <datelib/calendars.h>

namespace datelib {

Date easter(int year, Computus computus) noexcept {
    const std::optional<std::int32_t> jdn = easterJdn(year, computus);
    if (!jdn || *jdn < 1 || *jdn > Calendar::kLastDateJdn) return Date();
    return Date(static_cast<long>(*jdn - 1));
}

}  // namespace datelib
