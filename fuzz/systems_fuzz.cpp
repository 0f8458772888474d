// Arbitrary bytes as a calendar system, a day number, a date of that system, a correlation and
// a pattern: every day converts back to itself and lies in its year's months; a date that has a
// day converts back to itself; a date the system lacks has none; the Maya counts convert back;
// a pattern writes the same text into a buffer of any size as into a string; a text read, alone or
// by the pattern after a zero byte, is a day the system has whose words read back as it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <datelib/systems.h>

#include "check.h"

namespace {

using datelib::CivilDate;
using datelib::FrenchRule;
using datelib::System;
using datelib::SystemId;

template <typename T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto which = take<std::uint8_t>(data, size);
    const std::size_t count = datelib::System::all().size();
    const System s = which % (count + 2) < count
                         ? System::of(static_cast<SystemId>(which % (count + 2)))
                         : System::of(SystemId::frenchRepublican, which % (count + 2) == count
                                                                      ? FrenchRule::continuous
                                                                      : FrenchRule::madler);
    const auto jdn = take<std::int32_t>(data, size);
    const CivilDate date{take<std::int32_t>(data, size), take<std::uint8_t>(data, size),
                         take<std::uint8_t>(data, size)};
    const auto correlation = take<std::int32_t>(data, size);
    const std::vector<char> block(data, data + size);
    const std::string_view pattern(block.data(), block.size());

    const CivilDate c = s.civil(jdn);
    FUZZ_CHECK(s.jdn(c) == jdn);
    FUZZ_CHECK(c.month >= 1 && c.month <= s.monthsInYear(c.year));
    FUZZ_CHECK(c.day >= 1 && c.day <= s.daysInMonth(c.year, c.month));
    FUZZ_CHECK(!s.monthName(c.year, c.month).empty());

    const std::optional<std::int32_t> j = s.jdn(date);
    const bool exists = date.month >= 1 && date.month <= s.monthsInYear(date.year) &&
                        date.day >= 1 && date.day <= s.daysInMonth(date.year, date.month);
    if (j) FUZZ_CHECK(s.civil(*j) == date);
    if (!exists) FUZZ_CHECK(!j);
    FUZZ_CHECK(s.daysInYear(date.year) >= 353 && s.daysInYear(date.year) <= 385);

    const datelib::MayaLongCount lc = datelib::mayaLongCount(jdn, correlation);
    FUZZ_CHECK(datelib::fromMayaLongCount(lc, correlation) == jdn);
    const datelib::MayaHaab h = datelib::haab(jdn, correlation);
    FUZZ_CHECK(!datelib::haabMonthName(h.month).empty() && h.day < 20);
    FUZZ_CHECK(!datelib::tzolkinName(datelib::tzolkin(jdn, correlation).name).empty());

    const std::string text = s.format(jdn, pattern);
    char small[16];
    const std::size_t n = s.format(small, sizeof small, jdn, pattern);
    FUZZ_CHECK(n == text.size());
    const std::size_t kept = n < sizeof small - 1 ? n : sizeof small - 1;
    FUZZ_CHECK(std::string_view(small, kept) == std::string_view(text).substr(0, kept));
    FUZZ_CHECK(small[kept] == 0);

    // The bytes before a zero are a text, those after it a pattern to read it by.
    const std::size_t zero = pattern.find('\0');
    const std::string_view input = pattern.substr(0, zero);
    const datelib::CivilParse r =
        zero == std::string_view::npos ? s.parse(input) : s.parse(input, pattern.substr(zero + 1));
    FUZZ_CHECK(r.offset <= input.size());
    if (r) {
        FUZZ_CHECK(r.date == s.civil(r.jdn));
        FUZZ_CHECK(s.jdn(r.date) == r.jdn);
        FUZZ_CHECK(s.parse(s.text(r.jdn)).jdn == r.jdn);
        FUZZ_CHECK(s.parse(s.text(r.jdn)).error == datelib::ParseError::none);
    }
    return 0;
}
