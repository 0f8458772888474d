// The calendar systems of <datelib/systems.h> against ICU's calendars of the same systems, side by
// side in one run: a day number to the system's year, month and day (System::civil against
// icu::Calendar setTime and get of the three fields), and back (System::jdn against clear, set
// of the three fields and getTime). The same 1024 days, uniformly drawn from 1600 to 2399, for
// every row; every allocation is counted, and a datelib row that allocates fails the run.
//
//   datelib_systems_bench [benchmark flags] [--table=FILE]
//
// Prints, and with --table writes as Markdown, the ns per operation of each row and ICU's time
// over ours; then System::parse of each day's text against ICU's SimpleDateFormat::parse.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <datelib/systems.h>

#include "icu_systems.h"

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

namespace {

using datelib::CivilDate;
using datelib::System;
using datelib::SystemId;

using datelib::testing::kMsPerDay;
using datelib::testing::kUnixEpochJdn;

constexpr std::size_t kBatch = 1024;

// Every system, with ICU's keyword for it where ICU has it (the oracles' list, and ICU's own
// Gregorian calendar, which the tests leave to std::chrono); none for the systems ICU lacks.
struct Row {
    SystemId id;
    const char* icu;
};
std::vector<Row> rows() {
    std::vector<Row> v;
    for (const datelib::SystemInfo& info : System::all()) {
        const char* keyword = info.id == SystemId::gregorian ? "gregorian" : nullptr;
        for (const auto& k : datelib::testing::kIcuSystems)
            if (k.id == info.id) keyword = k.keyword;
        v.push_back(Row{info.id, keyword});
    }
    return v;
}
const std::vector<Row> kRows = rows();

// splitmix64, so that the days are the same on every machine.
std::uint64_t next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const std::vector<std::int32_t>& inputDays() {
    static const std::vector<std::int32_t> days = [] {
        std::vector<std::int32_t> v;
        std::uint64_t state = 19910713;
        const std::int64_t first = 2305448, last = 2597640;  // January 1, 1600 to December 31, 2399
        for (std::size_t i = 0; i < kBatch; ++i)
            v.push_back(static_cast<std::int32_t>(
                first + static_cast<std::int64_t>(next(state) % (last - first + 1))));
        return v;
    }();
    return days;
}

std::vector<CivilDate> datesOf(System s) {
    std::vector<CivilDate> v;
    for (std::int32_t j : inputDays()) v.push_back(s.civil(j));
    return v;
}

std::unique_ptr<icu::Calendar> icuCalendar(const char* keyword) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("en@calendar=") + keyword;
    std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU: %s: %s\n", keyword, u_errorName(status));
        std::exit(1);
    }
    return c;
}

// ICU's own month numbers for our dates, and its extended years (ICU numbers Hebrew months from
// Tishri with a month for Adar I, and counts Buddhist, Minguo and Amete Alem years otherwise).
struct IcuFields {
    std::int32_t year, month, day;
};
std::vector<IcuFields> icuFieldsOf(const Row& row) {
    std::unique_ptr<icu::Calendar> cal = icuCalendar(row.icu);
    std::vector<IcuFields> v;
    for (std::int32_t j : inputDays()) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime(static_cast<double>(j - kUnixEpochJdn) * kMsPerDay, status);
        v.push_back({cal->get(UCAL_EXTENDED_YEAR, status), cal->get(UCAL_MONTH, status),
                     cal->get(UCAL_DATE, status)});
    }
    return v;
}

void civilRow(benchmark::State& state, System s) {
    const std::vector<std::int32_t>& days = inputDays();
    for (auto _ : state)
        for (std::int32_t j : days) benchmark::DoNotOptimize(s.civil(j));
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void jdnRow(benchmark::State& state, System s) {
    const std::vector<CivilDate> dates = datesOf(s);
    for (auto _ : state)
        for (const CivilDate& d : dates) benchmark::DoNotOptimize(s.jdn(d));
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void icuCivilRow(benchmark::State& state, const char* keyword) {
    std::unique_ptr<icu::Calendar> cal = icuCalendar(keyword);
    const std::vector<std::int32_t>& days = inputDays();
    for (auto _ : state)
        for (std::int32_t j : days) {
            UErrorCode status = U_ZERO_ERROR;
            cal->setTime(static_cast<double>(j - kUnixEpochJdn) * kMsPerDay, status);
            benchmark::DoNotOptimize(cal->get(UCAL_EXTENDED_YEAR, status));
            benchmark::DoNotOptimize(cal->get(UCAL_MONTH, status));
            benchmark::DoNotOptimize(cal->get(UCAL_DATE, status));
        }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void icuJdnRow(benchmark::State& state, const Row& row) {
    std::unique_ptr<icu::Calendar> cal = icuCalendar(row.icu);
    const std::vector<IcuFields> fields = icuFieldsOf(row);
    for (auto _ : state)
        for (const IcuFields& f : fields) {
            UErrorCode status = U_ZERO_ERROR;
            cal->clear();
            cal->set(UCAL_EXTENDED_YEAR, f.year);
            cal->set(UCAL_MONTH, f.month);
            cal->set(UCAL_DATE, f.day);
            benchmark::DoNotOptimize(cal->getTime(status));
        }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Reading a day's words: System::parse of the text System::text writes ("15 Nisan 5784 A.M.")
// against ICU's SimpleDateFormat::parse of the text it formats by "d MMMM G yyyy" (the era with
// the year, as the Minguo and Japanese years need; four y, as ICU reads two digits of "y" as a
// year of its default century), the same days.
std::vector<std::string> textsOf(System s) {
    std::vector<std::string> v;
    for (std::int32_t j : inputDays()) v.push_back(s.text(j));
    return v;
}

void parseRow(benchmark::State& state, System s) {
    const std::vector<std::string> texts = textsOf(s);
    for (auto _ : state)
        for (const std::string& t : texts) benchmark::DoNotOptimize(s.parse(t));
    state.SetItemsProcessed(state.iterations() * kBatch);
}

std::unique_ptr<icu::SimpleDateFormat> icuFormat(const Row& row) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("en@calendar=") + row.icu;
    auto f = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString("d MMMM G yyyy"),
                                                     icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU: %s: %s\n", row.icu, u_errorName(status));
        std::exit(1);
    }
    f->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return f;
}

void icuParseRow(benchmark::State& state, const Row& row) {
    std::unique_ptr<icu::SimpleDateFormat> f = icuFormat(row);
    std::vector<icu::UnicodeString> texts;
    for (std::int32_t j : inputDays()) {
        icu::UnicodeString text;
        f->format(static_cast<double>(j - kUnixEpochJdn) * kMsPerDay, text);
        // The row measures ICU reading its own text back to the day, not failing on it.
        UErrorCode status = U_ZERO_ERROR;
        const UDate read = f->parse(text, status);
        if (U_FAILURE(status) || std::floor(read / kMsPerDay) + kUnixEpochJdn != j) {
            std::fprintf(stderr, "ICU: %s does not read its own text of day %d back\n", row.icu, j);
            std::exit(1);
        }
        texts.push_back(text);
    }
    for (auto _ : state)
        for (const icu::UnicodeString& t : texts) {
            UErrorCode status = U_ZERO_ERROR;
            benchmark::DoNotOptimize(f->parse(t, status));
        }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Allocations of one pass of each datelib operation over the inputs: none is the goal.
bool noAllocations() {
    bool ok = true;
    for (const Row& row : kRows) {
        const System s = System::of(row.id);
        const std::vector<CivilDate> dates = datesOf(s);
        const std::vector<std::string> texts = textsOf(s);
        const std::uint64_t before = g_allocations.load();
        std::int64_t sum = 0;
        for (std::int32_t j : inputDays()) sum += s.civil(j).day;
        for (const CivilDate& d : dates) sum += s.jdn(d).value_or(0);
        for (const std::string& t : texts) sum += s.parse(t).jdn;
        benchmark::DoNotOptimize(sum);
        if (g_allocations.load() != before) {
            std::fprintf(stderr, "%s allocates\n", s.name().c_str());
            ok = false;
        }
    }
    return ok;
}

// Collects each run's CPU time per operation (the median when repeated).
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") continue;
            const double per_op = r.GetAdjustedCPUTime() / kBatch;
            std::string name = r.run_name.function_name;
            if (!aggregate && ns.count(name) != 0 && r.repetitions > 1) continue;
            ns[name] = per_op;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string table(const std::map<std::string, double>& ns) {
    std::ostringstream t;
    t.setf(std::ios::fixed);
    t.precision(1);
    t << "| system | civil, ns | ICU setTime+get, ns | ICU / datelib | jdn, ns | "
         "ICU set+getTime, ns | ICU / datelib |\n|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Row& row : kRows) {
        const std::string name(System::of(row.id).info().name);
        const double civil = ns.at("datelib/" + name + "/civil");
        const double jdn = ns.at("datelib/" + name + "/jdn");
        t << "| " << name << " | " << civil;
        if (row.icu != nullptr) {
            const double ic = ns.at("icu/" + name + "/setTime+get");
            t << " | " << ic << " | " << ic / civil << "x";
        } else {
            t << " | - | -";
        }
        t << " | " << jdn;
        if (row.icu != nullptr) {
            const double ij = ns.at("icu/" + name + "/set+getTime");
            t << " | " << ij << " | " << ij / jdn << "x";
        } else {
            t << " | - | -";
        }
        t << " |\n";
    }
    // Reading, in a table of its own after an empty line (the goal of 20 x is the
    // conversions').
    t << "\n| system | parse, ns | ICU SimpleDateFormat::parse, ns | ICU / datelib |\n"
         "|---|---:|---:|---:|\n";
    for (const Row& row : kRows) {
        const std::string name(System::of(row.id).info().name);
        const double parse = ns.at("datelib/" + name + "/parse");
        t << "| " << name << " | " << parse;
        if (row.icu != nullptr) {
            const double ip = ns.at("icu/" + name + "/parse");
            t << " | " << ip << " | " << ip / parse << "x";
        } else {
            t << " | - | -";
        }
        t << " |\n";
    }
    return t.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string table_file;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--table=", 0) == 0)
            table_file = a.substr(8);
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    if (!noAllocations()) return 1;
    for (const Row& row : kRows) {
        const System s = System::of(row.id);
        const std::string name(s.info().name);
        benchmark::RegisterBenchmark(("datelib/" + name + "/civil").c_str(), civilRow, s);
        if (row.icu != nullptr)
            benchmark::RegisterBenchmark(("icu/" + name + "/setTime+get").c_str(), icuCivilRow,
                                         row.icu);
        benchmark::RegisterBenchmark(("datelib/" + name + "/jdn").c_str(), jdnRow, s);
        if (row.icu != nullptr)
            benchmark::RegisterBenchmark(("icu/" + name + "/set+getTime").c_str(), icuJdnRow, row);
        benchmark::RegisterBenchmark(("datelib/" + name + "/parse").c_str(), parseRow, s);
        if (row.icu != nullptr)
            benchmark::RegisterBenchmark(("icu/" + name + "/parse").c_str(), icuParseRow, row);
    }
    benchmark::Initialize(&n, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const std::string t = table(collector.ns);
    std::cout << "\n" << t;
    if (!table_file.empty()) std::ofstream(table_file) << t;
    benchmark::Shutdown();
    return 0;
}
