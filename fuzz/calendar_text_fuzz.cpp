// Calendar::parse, both overloads, on arbitrary calendars (any spans, any year start), texts
// and patterns; Calendar::format by the same pattern. A text accepted must be a day the
// calendar has, labelled as the calendar labels it, whose text() reads back where its label is
// the day's own; the common letters read straight must give what the full reader gives; nothing
// reads outside the text or the pattern (AddressSanitizer sees to it, as each goes in a buffer of
// its exact size).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include <datelib/calendars.h>

#include "check.h"

namespace {

using datelib::Calendar;
using datelib::CivilParse;

Calendar calendarOf(FuzzedDataProvider& in) {
    datelib::Span spans[Calendar::kMaxSpans];
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, Calendar::kMaxSpans);
    std::int64_t first = in.ConsumeIntegral<std::int32_t>();
    for (std::size_t i = 0; i < n; ++i) {
        spans[i] = {static_cast<std::int32_t>(std::min<std::int64_t>(first, INT32_MAX)),
                    static_cast<datelib::Rule>(in.ConsumeIntegralInRange<int>(0, 2))};
        first += in.ConsumeIntegralInRange<std::int32_t>(1, 1 << 20);
    }
    const std::optional<Calendar> c = Calendar::fromSpans(std::span(spans, n));
    Calendar calendar = c ? *c : Calendar::gregorian();
    if (in.ConsumeBool())
        calendar = calendar.withYearStart(
            {in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>()},
            in.ConsumeIntegral<std::int32_t>());
    return calendar;
}

void checkAccepted(const Calendar& c, const CivilParse& r, std::size_t size) {
    if (!r) {
        FUZZ_CHECK(r.offset <= size);
        return;
    }
    FUZZ_CHECK(r.offset == size);
    FUZZ_CHECK(c.civil(r.jdn) == r.date);
    // A label of two days (a reform that went back) names the later; else it is the day's own.
    const std::optional<std::int32_t> own = c.jdn(r.date);
    FUZZ_CHECK(own.has_value());
    if (*own == r.jdn) FUZZ_CHECK(c.parse(c.text(r.jdn)).jdn == r.jdn);
}

// The pattern with an E modifier before each conversion's letter, which the reader takes as the
// plain letter but the common road (the letters most patterns are made of, read straight)
// leaves to the full reader; none where a conversion has a width, a modifier or another letter,
// for which the two would not mean the same.
std::optional<std::string> withModifiers(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        out += pattern[i];
        if (pattern[i] != '%') continue;
        while (i + 1 < pattern.size() &&
               std::string_view("-_0^#").find(pattern[i + 1]) != std::string_view::npos)
            out += pattern[++i];
        if (i + 1 == pattern.size() ||
            std::string_view("YmdeFBbhAa%").find(pattern[i + 1]) == std::string_view::npos)
            return std::nullopt;
        out += 'E';
        out += pattern[++i];
    }
    return out;
}

// Both roads give the same answer, refusals and their places included.
void checkRoads(const Calendar& c, std::string_view text, std::string_view pattern) {
    const std::optional<std::string> full = withModifiers(pattern);
    if (!full) return;
    const CivilParse a = c.parse(text, pattern);
    const CivilParse b = c.parse(text, *full);
    FUZZ_CHECK(a.error == b.error && a.offset == b.offset && a.jdn == b.jdn && a.date == b.date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Calendar c = calendarOf(in);
    const std::int32_t day = in.ConsumeIntegral<std::int32_t>();
    const std::string patternText = in.ConsumeRandomLengthString(64);
    const std::string rest = in.ConsumeRemainingBytesAsString();
    // Exact-size copies, so that a read past either end is a reported overflow.
    const std::vector<char> pattern(patternText.begin(), patternText.end());
    const std::vector<char> text(rest.begin(), rest.end());
    const std::string_view p(pattern.data(), pattern.size());
    const std::string_view t(text.data(), text.size());

    checkAccepted(c, c.parse(t), t.size());
    checkAccepted(c, c.parse(t, p), t.size());
    checkRoads(c, t, p);

    // What format writes by the pattern: its length as it says, and read back by the same
    // pattern without harm.
    char out[64];
    const std::size_t n = c.format(out, sizeof out, day, p);
    const std::string whole = c.format(day, p);
    FUZZ_CHECK(whole.size() == n);
    FUZZ_CHECK(whole.compare(0, std::min<std::size_t>(n, sizeof out - 1),
                             std::string_view(out, std::min<std::size_t>(n, sizeof out - 1))) == 0);
    checkAccepted(c, c.parse(whole, p), whole.size());
    checkRoads(c, whole, p);
    return 0;
}
