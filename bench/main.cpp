// datelib against the date libraries a C++ user would pick instead, on the same inputs.
//
//   datelib_bench [benchmark flags] [--check] [--table=FILE]
//
// --check runs every operation once over the inputs and reports, per library, on how many inputs
// it agrees with the expected result (and one text it wrote); nothing is timed. Otherwise the
// benchmarks run and a table of ns per operation, with each library's ratio to datelib, is
// printed and, with --table, written to FILE as Markdown. With --benchmark_repetitions the table
// takes the median of the repetitions.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "inputs.h"
#include "neri_schneider.h"

// Every allocation of the program is counted, so that --check can say which operations allocate.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

std::string* capture = nullptr;

std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

namespace {

// splitmix64: a fixed sequence, the same on every machine and compiler.
class Random {
  public:
    explicit Random(std::uint64_t seed) noexcept : state_(seed) {}
    std::uint64_t next() noexcept {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi].
    std::int64_t between(std::int64_t lo, std::int64_t hi) noexcept {
        return lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

  private:
    std::uint64_t state_;
};

constexpr std::int32_t kUnixEpochCount = 2440587;

}  // namespace

std::array<Day, kBatch> g_days;
Texts g_texts;
std::array<DayFirst, kBatch> g_day_first;
StringTexts g_strings;

void make_inputs() {
    {
        Random r(19910713);
        const std::int32_t first = ns::days_from_civil(1600, 1, 1);
        const std::int32_t last = ns::days_from_civil(2399, 12, 31);
        for (std::size_t i = 0; i < kBatch; ++i) {
            Day& d = g_days[i];
            d.unix_days = static_cast<std::int32_t>(r.between(first, last));
            const ns::Ymd f = ns::civil_from_days(d.unix_days);
            d.year = f.year;
            d.month = static_cast<std::uint8_t>(f.month);
            d.day = static_cast<std::uint8_t>(f.day);
            d.wday = static_cast<std::uint8_t>(ns::weekday_from_days(d.unix_days));
            d.count = d.unix_days + kUnixEpochCount;
            d.months = static_cast<std::uint8_t>(r.between(1, 30));
            const char* weekday = kDayNames[d.wday];
            const char* month = kMonthNames[d.month - 1];
            std::snprintf(g_texts.mdy[i], sizeof g_texts.mdy[i], "%d/%d/%d", d.month, d.day,
                          d.year);
            std::snprintf(g_texts.full[i], sizeof g_texts.full[i], "%s, %s %d, %d", weekday, month,
                          d.day, d.year);
            std::snprintf(g_texts.abbreviated[i], sizeof g_texts.abbreviated[i],
                          "%.3s, %.3s %d, %d", weekday, month, d.day, d.year);
            std::snprintf(g_texts.iso[i], sizeof g_texts.iso[i], "%04d-%02d-%02d", d.year, d.month,
                          d.day);
        }
    }
    {
        Random r(20251123);
        const std::int32_t first = ns::days_from_civil(1600, 1, 1);
        const std::int32_t last = ns::days_from_civil(2399, 12, 31);
        StringTexts& t = g_strings;
        char text[32];
        for (std::size_t i = 0; i < kStringBatch; ++i) {
            const auto n = static_cast<std::int32_t>(r.between(first, last));
            const ns::Ymd f = ns::civil_from_days(n);
            const char* weekday = kDayNames[ns::weekday_from_days(n)];
            const char* month = kMonthNames[f.month - 1];
            t.unix_days.push_back(n);
            std::snprintf(text, sizeof text, "%u/%u/%d", f.month, f.day, f.year);
            t.mdy.emplace_back(text);
            std::snprintf(text, sizeof text, "%.3s, %.3s %u, %d", weekday, month, f.day, f.year);
            t.abbreviated.emplace_back(text);
            // 13 characters, as the day-first form needs: days 10 to 30 of March and April.
            const auto y = static_cast<std::int32_t>(r.between(1600, 2399));
            const auto m = static_cast<std::uint32_t>(r.between(3, 4));
            const auto d = static_cast<std::uint32_t>(r.between(10, 30));
            std::snprintf(text, sizeof text, "%u %s %d", d, kMonthNames[m - 1], y);
            t.day_first.emplace_back(text);
            t.day_first_unix_days.push_back(ns::days_from_civil(y, m, d));
        }
    }
    {
        Random r(19930323);
        for (DayFirst& d : g_day_first) {
            d.year = static_cast<std::int32_t>(r.between(1600, 2399));
            d.month = static_cast<std::uint32_t>(r.between(3, 4));
            d.day = static_cast<std::uint32_t>(r.between(10, d.month == 3 ? 31 : 30));
            std::snprintf(d.text, sizeof d.text, "%u %s %d", d.day, kMonthNames[d.month - 1],
                          d.year);
        }
    }
}

namespace {

const std::vector<std::string>& workloads() {
    static const std::vector<std::string> order = {kMdyToCount,     kCountToFields,
                                                   kParseNumeric,   kParseNumericStrings,
                                                   kParseDayFirst,  kParseDayFirstStrings,
                                                   kParseNameFirst, kParseNameFirstStrings,
                                                   kParseIso,       kFormatMdy,
                                                   kFormatFull,     kFormatIso,
                                                   kAddMonths};
    return order;
}

const char* describe(const std::string& workload) {
    if (workload == kMdyToCount) return "month, day, year -> day count";
    if (workload == kCountToFields) return "day count -> month, day, year, weekday";
    if (workload == kParseNumeric) return "parse \"7/13/1991\"";
    if (workload == kParseDayFirst) return "parse \"23 March 1993\"";
    if (workload == kParseNameFirst) return "parse \"Tue, Mar 23, 1993\"";
    if (workload == kFormatMdy) return "format MDY \"7/13/1991\"";
    if (workload == kFormatFull) return "format FULL \"Saturday, July 13, 1991\"";
    if (workload == kAddMonths) return "AddMonths by 1 to 30, then the day count";
    if (workload == kParseNumericStrings) return "parse \"7/13/1991\", 4096 std::strings";
    if (workload == kParseDayFirstStrings) return "parse \"23 March 1993\", 4096 std::strings";
    if (workload == kParseNameFirstStrings) return "parse \"Tue, Mar 23, 1993\", 4096 std::strings";
    if (workload == kParseIso) return "parse ISO 8601 \"1991-07-13\"";
    if (workload == kFormatIso) return "format ISO 8601 \"1991-07-13\"";
    return "";
}

// The result every library should give for input i of a workload, in unix days or fields.
std::int64_t expected(const std::string& workload, std::size_t i) {
    const Day& d = days()[i];
    if (workload == kMdyToCount) return d.unix_days;
    if (workload == kCountToFields) return pack(d.year, d.month, d.day, d.wday);
    if (workload == kParseNumeric || workload == kParseNameFirst || workload == kParseIso)
        return d.unix_days;
    if (workload == kParseNumericStrings || workload == kParseNameFirstStrings)
        return strings().unix_days[i];
    if (workload == kParseDayFirstStrings) return strings().day_first_unix_days[i];
    if (workload == kParseDayFirst) {
        const DayFirst& f = day_first()[i];
        return ns::days_from_civil(f.year, f.month, f.day);
    }
    if (workload == kAddMonths) {
        // Month arithmetic that keeps the day, and a day past the month's end counts on.
        const std::int32_t k = static_cast<std::int32_t>(d.month) - 1 + d.months;
        const std::int32_t first =
            ns::days_from_civil(d.year + k / 12, static_cast<std::uint32_t>(k % 12 + 1), 1);
        return first + static_cast<std::int32_t>(d.day) - 1;
    }
    return 0;
}

std::int64_t to_unix_days(Result kind, std::int64_t r) {
    switch (kind) {
        case Result::Count:
            return r - kUnixEpochCount;
        case Result::Ymd: {
            const std::int64_t day = r / 10 % 100;
            const std::int64_t month = r / 1000 % 100;
            const std::int64_t year = r / 100000;
            return ns::days_from_civil(static_cast<std::int32_t>(year),
                                       static_cast<std::uint32_t>(month),
                                       static_cast<std::uint32_t>(day));
        }
        default:
            return r;
    }
}

int check() {
    int failures = 0;
    for (const Entry& e : entries()) {
        std::size_t agree = 0;
        const std::size_t batch = e.batch;
        std::size_t first_bad = batch;
        std::string text;
        text.reserve(64);
        std::string sample;
        std::uint64_t allocations = 0;
        for (std::size_t i = 0; i < batch; ++i) {
            bool same = false;
            if (e.result == Result::Text) {
                capture = &text;
                const std::uint64_t before = g_allocations.load();
                e.op(i);
                allocations += g_allocations.load() - before;
                capture = nullptr;
                const char* want = e.workload == kFormatMdy   ? mdy_text(i)
                                   : e.workload == kFormatIso ? iso_text(i)
                                                              : full_text(i);
                same = text == want;
                if (i == 0) sample = text;
            } else {
                const std::uint64_t before = g_allocations.load();
                const std::int64_t got = e.op(i);
                allocations += g_allocations.load() - before;
                same = (e.result == Result::Fields ? got : to_unix_days(e.result, got)) ==
                       expected(e.workload, i);
                if (i == 0) sample = std::to_string(got);
            }
            if (same)
                ++agree;
            else if (first_bad == batch)
                first_bad = i;
        }
        std::printf("%-17s %-22s agrees on %4zu of %zu; first result: %s", e.workload.c_str(),
                    e.library.c_str(), agree, batch, sample.c_str());
        if (first_bad != batch && batch == kBatch) {
            const Day& d = days()[first_bad];
            std::printf("; first difference at input %zu (%d-%02d-%02d +%d months)", first_bad,
                        d.year, d.month, d.day, d.months);
        }
        std::printf("; %llu allocations%s%s\n", static_cast<unsigned long long>(allocations),
                    e.note.empty() ? "" : "  -- ", e.note.c_str());
        // Nothing of this library allocates on any measured path.
        if (e.library.rfind("datelib", 0) == 0 && allocations != 0) ++failures;
        // The libraries measured with our exact semantics must agree everywhere.
        if (agree != batch && e.note.empty()) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// Collects ns per operation: the median when the benchmarks are repeated, else the one run.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            const double seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            std::size_t batch = kBatch;
            for (const Entry& e : entries())
                if (e.workload + "/" + e.library == run.run_name.function_name) batch = e.batch;
            ns_[run.run_name.function_name] = seconds * 1e9 / static_cast<double>(batch);
        }
    }
    const std::map<std::string, double>& ns() const { return ns_; }

  private:
    std::map<std::string, double> ns_;
};

std::string number(double v, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// The table, and a line per goal saying whether this run met it.
std::string table(const std::map<std::string, double>& ns) {
    std::ostringstream out;
    out << "| Workload | Library | ns/op | ratio to datelib | Form measured |\n";
    out << "|---|---|---:|---:|---|\n";
    std::map<std::string, std::map<std::string, double>> by;  // workload -> library -> ns
    for (const Entry& e : entries()) {
        const auto it = ns.find(e.workload + "/" + e.library);
        if (it == ns.end()) continue;
        by[e.workload][e.library] = it->second;
    }
    for (const std::string& w : workloads()) {
        const auto found = by.find(w);
        if (found == by.end()) continue;
        const auto ours = found->second.find("datelib");
        bool first = true;
        for (const Entry& e : entries()) {
            if (e.workload != w) continue;
            const auto it = found->second.find(e.library);
            if (it == found->second.end()) continue;
            std::string ratio = "";
            if (ours != found->second.end() && ours->second > 0)
                ratio = e.library == "datelib" ? "1.00" : number(it->second / ours->second, 2);
            out << "| " << (first ? describe(w) : "") << " | " << e.library << " | "
                << number(it->second, 1) << " | " << ratio << " | " << e.note << " |\n";
            first = false;
        }
    }

    out << "\nGoals (ratio = peer ns / datelib ns, from this run):\n\n";
    auto get = [&](const std::string& w, const std::string& lib) -> double {
        const auto a = by.find(w);
        if (a == by.end()) return 0;
        const auto b = a->second.find(lib);
        return b == a->second.end() ? 0 : b->second;
    };
    auto fastest_peer = [&](const std::string& w, std::string* who) {
        double best = 0;
        for (const auto& [lib, v] : by[w]) {
            // fmt's empty formatter is a floor under ours, no library that writes a date.
            if (lib.rfind("datelib", 0) == 0 || lib.rfind("baseline", 0) == 0 ||
                lib.find("empty formatter") != std::string::npos)
                continue;
            if (best == 0 || v < best) {
                best = v;
                *who = lib;
            }
        }
        return best;
    };
    auto line = [&](const std::string& text, bool met) {
        out << "- " << (met ? "met" : "NOT met") << ": " << text << "\n";
    };
    for (const std::string& w : {std::string(kMdyToCount), std::string(kCountToFields)}) {
        const double ours = get(w, "datelib");
        const double chrono = get(w, "std::chrono");
        if (ours == 0 || chrono == 0) continue;
        line(std::string(describe(w)) + ": datelib " + number(ours, 2) +
                 " ns <= 1.2 x std::chrono " + number(chrono, 2) + " ns (" +
                 number(ours / chrono, 2) + " x)",
             ours <= 1.2 * chrono);
        std::string who;
        double best = 0;
        for (const auto& [lib, v] : by[w]) {
            if (lib.rfind("datelib", 0) == 0 || lib == "std::chrono" ||
                lib.rfind("baseline", 0) == 0)
                continue;
            if (best == 0 || v < best) {
                best = v;
                who = lib;
            }
        }
        if (best > 0)
            line(std::string(describe(w)) + ": faster than every other peer (fastest other: " +
                     who + " " + number(best, 2) + " ns)",
                 ours < best);
    }
    for (const std::string& w :
         {std::string(kParseNumeric), std::string(kParseDayFirst), std::string(kParseNameFirst),
          std::string(kFormatMdy), std::string(kFormatFull)}) {
        const double ours = get(w, "datelib");
        std::string who;
        const double best = fastest_peer(w, &who);
        if (ours == 0 || best == 0) continue;
        line(std::string(describe(w)) + ": >= 3 x faster than the fastest peer (" + who + " " +
                 number(best, 1) + " ns, " + number(best / ours, 1) + " x)",
             best >= 3 * ours);
    }
    {
        const double ours = get(kAddMonths, "datelib");
        const double chrono = get(kAddMonths, "std::chrono");
        if (ours > 0 && chrono > 0)
            line("AddMonths: no slower than std::chrono year_month_day + months -> sys_days (" +
                     number(ours, 2) + " vs " + number(chrono, 2) + " ns)",
                 ours <= chrono);
    }
    // The second round's goals: every ratio is ours over the peer's, at most the bound.
    auto atMost = [&](const std::string& what, const std::string& w1, const std::string& l1,
                      const std::string& w2, const std::string& l2, double bound) {
        const double a = get(w1, l1);
        const double b = get(w2, l2);
        if (a == 0 || b == 0) return;
        line(what + ": " + number(a, 2) + " / " + number(b, 2) + " ns = " + number(a / b, 2) +
                 " (at most " + number(bound, 1) + ")",
             a <= bound * b);
    };
    out << "\nGoals of the second round (ratio = ours / the other, at most the bound):\n\n";
    atMost("day count -> fields and weekday vs std::chrono", kCountToFields, "datelib",
           kCountToFields, "std::chrono", 0.8);
    atMost("fields -> day count vs std::chrono", kMdyToCount, "datelib", kMdyToCount, "std::chrono",
           1.0);
    const std::pair<const char*, const char*> kinds[] = {{kParseNumeric, ""},
                                                         {kParseNumericStrings, ", std::strings"}};
    for (const auto& [numeric, kind] : kinds) {
        const bool strs = std::string(numeric) == kParseNumericStrings;
        const std::string dayFirst = strs ? kParseDayFirstStrings : kParseDayFirst;
        const std::string nameFirst = strs ? kParseNameFirstStrings : kParseNameFirst;
        atMost(std::string("numeric text vs strptime") + kind, numeric, "datelib", numeric,
               "glibc strptime", 0.3);
        atMost(std::string("day-first text vs numeric") + kind, dayFirst, "datelib", numeric,
               "datelib", 1.5);
        atMost(std::string("name-first text vs numeric") + kind, nameFirst, "datelib", numeric,
               "datelib", 1.5);
        for (const std::string& w : {std::string(numeric), dayFirst, nameFirst})
            atMost(std::string("Date::parse vs Date(const char*), ") + describe(w), w,
                   "datelib Date::parse", w, "datelib", 1.5);
    }
    atMost("ISO 8601 Date::parse vs strptime(\"%Y-%m-%d\")", kParseIso, "datelib", kParseIso,
           "glibc strptime", 0.3);
    for (const std::string& w : {std::string(kFormatMdy), std::string(kFormatFull)})
        for (const char* lib :
             {"datelib formatTo", "datelib fmt formatter", "fmt, empty formatter"})
            atMost(std::string(lib) + " vs formatDate + copy, " + describe(w), w, lib, w,
                   "datelib formatDate + copy", 1.0);
    for (const char* lib :
         {"datelib fmt::format", "datelib fmt::format_to", "fmt::format, empty formatter"})
        atMost(std::string(lib) + " vs formatDate + std::string, " + describe(kFormatMdy),
               kFormatMdy, lib, kFormatMdy, "datelib formatDate + std::string", 1.0);
    atMost(std::string("datelib fmt::format vs toIso, ") + describe(kFormatIso), kFormatIso,
           "datelib fmt::format", kFormatIso, "datelib toIso", 1.0);
    for (const char* lib : {"datelib", "datelib toIso", "datelib fmt formatter"}) {
        const std::string name = std::string(lib) == "datelib" ? "isoTo" : lib;
        atMost(name + " vs strftime(\"%F\")", kFormatIso, lib, kFormatIso, "glibc strftime", 0.3);
        atMost(name + " vs fmt \"{:%F}\" of a std::tm", kFormatIso, lib, kFormatIso, "fmt", 0.3);
    }
    atMost("Calendar jdn vs Date's fields -> count", kMdyToCount, "datelib Calendar", kMdyToCount,
           "datelib", 1.2);
    atMost("Calendar civil and weekday vs Date's count -> fields", kCountToFields,
           "datelib Calendar", kCountToFields, "datelib", 1.2);
    // The calendar layer's patterns beside glibc's with the same pattern, and its month steps
    // beside Date's: from the fields Date holds, and from a day count as the calendar starts.
    atMost("Calendar::format(\"%Y-%m-%d\") vs strftime", kFormatIso, "datelib Calendar::format",
           kFormatIso, "glibc strftime %Y-%m-%d", 0.5);
    atMost("Calendar::format(\"%A, %B %-d, %Y\") vs strftime", kFormatFull,
           "datelib Calendar::format", kFormatFull, "glibc strftime", 0.5);
    atMost("Calendar::parse(text, \"%Y-%m-%d\") vs strptime", kParseIso, "datelib Calendar::parse",
           kParseIso, "glibc strptime", 0.5);
    atMost("Calendar::parse(text, \"%a, %b %d, %Y\") vs strptime", kParseNameFirst,
           "datelib Calendar::parse", kParseNameFirst, "glibc strptime", 0.5);
    atMost("Calendar::addMonths vs Date::AddMonths", kAddMonths, "datelib Calendar", kAddMonths,
           "datelib", 1.0);
    atMost("Calendar::addMonths vs Date(count).AddMonths", kAddMonths, "datelib Calendar",
           kAddMonths, "datelib Date(count)", 1.0);
    return out.str();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    bench::make_inputs();
    bench::register_datelib();
    bench::register_baseline();
    bench::register_chrono();
    bench::register_hinnant();
    bench::register_boost();
    bench::register_icu();
    bench::register_abseil();
    bench::register_glibc();
    bench::register_fmt();
    bench::register_calendar_text();

    benchmark::Initialize(&argc, argv);
    bool check = false;
    std::string table_file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check")
            check = true;
        else if (a.rfind("--table=", 0) == 0)
            table_file = a.substr(8);
        else {
            std::cerr << "unknown argument: " << a << "\n";
            return 2;
        }
    }
    if (check) return bench::check();

    bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::string t = bench::table(reporter.ns());
    std::cout << "\n" << t;
    if (!table_file.empty()) std::ofstream(table_file) << t;
    return 0;
}
