// The datelib tool's reading and arithmetic, called directly: its date reader, its amounts, its
// steps of days, weeks, months and years, and its differences (tool_run_fuzz runs whole command
// lines). Checks:
// - a date read is a day of Date's range; a text the reader refuses says why;
// - an amount is exactly a sign, digits and a unit letter: up to nine digits it is that count,
//   beyond them too large;
// - a step of days or weeks moves the day number by that much; a step of months or years lands
//   in the month its count names on Date's own fields, on the same day of the month (or the
//   month's last with clamp) where the month has it, and fails only at the ends of the range;
// - a difference has the sign of the distance in every part, adding its parts back (years and
//   months as one step, as `datelib add` joins them) gives the end day, and one whole month more
//   would pass it.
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
#include <datelib/config.h>
#include <datelib/date.h>
#include <datelib/systems.h>

#include "check.h"
#include "dates.h"

namespace {

namespace cli = datelib::cli;
using datelib::Calendar;

bool inRange(std::int64_t jdn) {
    return jdn >= datelib::kFirstDateJdn && jdn <= datelib::kLastDateJdn;
}

std::int32_t anyJdn(FuzzedDataProvider& p) {
    return p.ConsumeIntegralInRange<std::int32_t>(datelib::kFirstDateJdn, datelib::kLastDateJdn);
}

std::optional<Calendar> anyCalendar(FuzzedDataProvider& p) {
    const auto regions = datelib::regions();
    const std::size_t pick = p.ConsumeIntegralInRange<std::size_t>(0, regions.size() + 2);
    if (pick == 0) return std::nullopt;
    Calendar c = pick == 1   ? Calendar::julian()
                 : pick == 2 ? Calendar::gregorian()
                             : regions[pick - 3].calendar();
    if (p.ConsumeBool())
        c = c.withYearStart({p.ConsumeIntegral<std::uint8_t>(), p.ConsumeIntegral<std::uint8_t>()},
                            p.ConsumeIntegralInRange(-5000, 40000));
    return c;
}

void checkReader(FuzzedDataProvider& p) {
    cli::DateReader reader;
    reader.in = anyCalendar(p);
    reader.ignoreTime = p.ConsumeBool();
    if (p.ConsumeBool()) reader.patterns.push_back(p.ConsumeRandomLengthString(16));
    // Or the dates of a calendar system.
    if (!reader.in && p.ConsumeBool()) {
        const auto systems = datelib::System::all();
        reader.system = datelib::System::named(
            systems[p.ConsumeIntegralInRange<std::size_t>(0, systems.size() - 1)].name);
    }
    const std::string text = p.ConsumeRandomLengthString(64);
    std::int32_t jdn = 0;
    std::string error;
    if (reader.read(text, jdn, error))
        FUZZ_CHECK(inRange(jdn));
    else
        FUZZ_CHECK(!error.empty());
    if (reader.system) return;
    // -S: every date found inside the text is a word of its own that reads, alone, as that day.
    for (std::size_t at = 0; const auto found = reader.find(text, at); at = found->end) {
        FUZZ_CHECK(at <= found->begin && found->begin < found->end && found->end <= text.size());
        FUZZ_CHECK(inRange(found->jdn));
        std::int32_t alone = 0;
        FUZZ_CHECK(reader.read(
            std::string_view(text).substr(found->begin, found->end - found->begin), alone, error));
        FUZZ_CHECK(alone == found->jdn);
    }
}

// The grammar of an amount, written out: [+-]?[0-9]+[dwmy], with its count up to nine digits.
struct Shaped {
    bool amount = false;
    std::optional<std::int64_t> count;
};
Shaped amountShape(std::string_view s) {
    if (s.size() < 2) return {};
    const char unit = s.back();
    if (unit != 'd' && unit != 'w' && unit != 'm' && unit != 'y') return {};
    s.remove_suffix(1);
    const bool minus = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
    if (s.empty()) return {};
    std::int64_t n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return {};
        if (n < 1000000000) n = n * 10 + (c - '0');
    }
    if (s.size() > 9) return {true, std::nullopt};
    return {true, minus ? -n : n};
}

// The tool counts months and years in the calendar it reads in; region("IT") is its default.
const Calendar& toolCalendar() {
    static const Calendar calendar = *Calendar::region("IT");
    return calendar;
}

void checkAmounts(FuzzedDataProvider& p) {
    const std::string text = p.ConsumeRandomLengthString(16);
    std::string error;
    const std::optional<cli::Amount> a = cli::amountNamed(text, &error);
    const Shaped want = amountShape(text);
    FUZZ_CHECK(a.has_value() == want.count.has_value());
    if (a) FUZZ_CHECK(a->count == *want.count && letter(a->unit) == text.back());
    if (!a) FUZZ_CHECK(!error.empty());

    // One step of any unit from a day of the range.
    const cli::Amount step{p.ConsumeIntegralInRange<std::int64_t>(-999999999, 999999999),
                           static_cast<cli::Unit>("dwmy"[p.ConsumeIntegralInRange(0, 3)])};
    const bool clamp = p.ConsumeBool();
    const std::int32_t from = anyJdn(p);
    std::int32_t jdn = from;
    const bool moved = cli::addAmounts(jdn, std::span(&step, 1), clamp, toolCalendar());
    if (step.unit == cli::Unit::day || step.unit == cli::Unit::week) {
        const std::int64_t want_jdn = from + step.count * (step.unit == cli::Unit::week ? 7 : 1);
        FUZZ_CHECK(moved == inRange(want_jdn));
        if (moved) FUZZ_CHECK(jdn == want_jdn);
        return;
    }
    // The month it lands in, counted on astronomical years of Date's own fields (whose leap
    // years before 1 C.E. are its own).
    const datelib::Date start(static_cast<long>(from) - 1);
    const std::int64_t months = std::int64_t{cli::astronomicalYear(start)} * 12 + start.NMonth() -
                                1 + step.count * (step.unit == cli::Unit::year ? 12 : 1);
    const std::int64_t year = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const auto month = static_cast<int>(months - year * 12 + 1);
    // Before 1 C.E. the default calendar is the proleptic Julian one, whose leap years differ
    // from Date's own: the model above holds from 1 C.E. on.
    if (year <= 0 || cli::astronomicalYear(start) <= 0) return;
    if (!moved) {
        // Only a step out of the range's years, or to the edges of its first and last, fails.
        FUZZ_CHECK(year <= -4712 || year >= 32767);
        return;
    }
    FUZZ_CHECK(inRange(jdn));
    if (year == 1582 && month == 10) return;  // October 5 to 14 are no days
    const datelib::Date end(static_cast<long>(jdn) - 1);
    const int length =
        datelib::Date(month, 1, static_cast<int>(year <= 0 ? year - 1 : year)).DaysInMonth();
    if (clamp || start.Day() <= length) {
        FUZZ_CHECK(cli::astronomicalYear(end) == year && end.NMonth() == month);
        FUZZ_CHECK(end.Day() == std::min(start.Day(), length));
    }
}

void checkDifference(FuzzedDataProvider& p) {
    const std::int32_t from = anyJdn(p);
    // Often near each other, where months and days mix.
    const std::int32_t to = p.ConsumeBool()
                                ? anyJdn(p)
                                : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                      std::int64_t{from} + p.ConsumeIntegralInRange(-800, 800),
                                      datelib::kFirstDateJdn, datelib::kLastDateJdn));
    const auto largest = static_cast<cli::Unit>("dwmy"[p.ConsumeIntegralInRange(0, 3)]);
    const bool clamp = p.ConsumeBool();
    const cli::Difference diff = cli::difference(from, to, largest, clamp, toolCalendar());
    const std::int64_t distance = std::int64_t{to} - from;
    for (const std::int64_t part : {diff.years, diff.months, diff.weeks, diff.days})
        FUZZ_CHECK(distance >= 0 ? part >= 0 : part <= 0);
    const std::int64_t months = diff.years * 12 + diff.months;
    std::vector<cli::Amount> parts;
    if (months != 0) parts.push_back({months, cli::Unit::month});
    if (diff.weeks != 0) parts.push_back({diff.weeks, cli::Unit::week});
    parts.push_back({diff.days, cli::Unit::day});
    std::int32_t jdn = from;
    FUZZ_CHECK(cli::addAmounts(jdn, parts, clamp, toolCalendar()));
    FUZZ_CHECK(jdn == to);
    if (largest == cli::Unit::month || largest == cli::Unit::year) {
        // The most whole months: one more passes `to` or leaves the range.
        const cli::Amount more{months + (distance >= 0 ? 1 : -1), cli::Unit::month};
        std::int32_t past = from;
        if (cli::addAmount(past, more, clamp, toolCalendar()))
            FUZZ_CHECK(distance >= 0 ? past > to : past < to);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider p(data, size);
    const int road = p.ConsumeIntegralInRange(0, 2);
    if (road == 0)
        checkReader(p);
    else if (road == 1)
        checkAmounts(p);
    else
        checkDifference(p);
    return 0;
}
