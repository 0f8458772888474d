// A fixed "today" for tests: installs a clock source that reports the chosen day.
#ifndef DATELIB_TESTS_TODAY_FIXTURE_H
#define DATELIB_TESTS_TODAY_FIXTURE_H

#include <datelib/date.h>

namespace datelib::testing {

class FixedToday {
  public:
    FixedToday(unsigned month, unsigned day, unsigned year) noexcept {
        value() = dosdate_t{static_cast<unsigned char>(day), static_cast<unsigned char>(month),
                            static_cast<unsigned short>(year), 0};
        previous_ = setTodaySource(&read);
    }
    ~FixedToday() { setTodaySource(previous_); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;

  private:
    static dosdate_t& value() noexcept {
        static dosdate_t v{};
        return v;
    }
    static dosdate_t read() noexcept { return value(); }
    TodaySource previous_;
};

// Restores the class-wide display state around a test, so tests do not leak formats.
class DisplayStateGuard {
  public:
    DisplayStateGuard() noexcept : format_(Date::DisplayFormat), options_(Date::DisplayOptions) {
        Date::DisplayFormat = MDY;
        Date::DisplayOptions = 0;
    }
    ~DisplayStateGuard() {
        Date::DisplayFormat = format_;
        Date::DisplayOptions = options_;
    }
    DisplayStateGuard(const DisplayStateGuard&) = delete;
    DisplayStateGuard& operator=(const DisplayStateGuard&) = delete;

  private:
    std::int16_t format_;
    std::uint8_t options_;
};

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_TODAY_FIXTURE_H
