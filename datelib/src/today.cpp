// Today's local date from the operating system, behind a replaceable source.
#include <atomic>
#include <ctime>

#include <datelib/date.h>

#include "local_date.h"

namespace datelib {
namespace {

dosdate_t systemToday() noexcept {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return dosdate_t{0, 0, 0, 0};
    return detail::tm_to_dosdate(local);
}

std::atomic<TodaySource> currentSource{&systemToday};

}  // namespace

TodaySource setTodaySource(TodaySource source) noexcept {
    return currentSource.exchange(source != nullptr ? source : &systemToday);
}

dosdate_t today() noexcept { return currentSource.load()(); }

// The record's fields as Date(const dosdate_t&) takes them, unchecked.
Date& Date::Set() noexcept { return *this = Date(today()); }

}  // namespace datelib
