// Today's date from the C library's broken-down local time: the one step of the platform layer
// that has arithmetic in it, apart from the clock so that it can be tried at any value.
#ifndef DATELIB_SRC_LOCAL_DATE_H
#define DATELIB_SRC_LOCAL_DATE_H

#include <cstdint>
#include <ctime>

#include <datelib/date.h>
#include <datelib/detail/calendar.h>

namespace datelib::detail {

// The record keeps a 16-bit year, so a clock far beyond 32767 gives the low 16 bits of its year,
// as every other year is narrowed. tm_year counts from 1900 and may be as large as INT_MAX, so
// the full year is computed in 64 bits first.
inline dosdate_t tm_to_dosdate(const std::tm& local) noexcept {
    dosdate_t d{};
    d.day = low8(local.tm_mday);
    d.month = low8(std::int64_t{local.tm_mon} + 1);
    d.year = static_cast<std::uint16_t>(wrap16(std::int64_t{local.tm_year} + 1900));
    d.dayofweek = low8(local.tm_wday);
    return d;
}

}  // namespace datelib::detail

#endif  // DATELIB_SRC_LOCAL_DATE_H
