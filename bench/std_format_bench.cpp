// std::format of a Date (<datelib/format.h>) against formatDate and a copy of its text, side by
// side in one run, with the floor under both: std::format around a formatter that reads its
// style and writes nothing. Built with clang++-16 and libc++ 16 (bench/std_format), since
// libstdc++ 12 has no <format> and Debian's Google Benchmark is built for libstdc++ alone: the
// loop is a plain steady_clock one, each result kept by a compiler barrier, the forms
// interleaved repetition by repetition and the median of each taken.
//
// Usage: std_format_bench [REPETITIONS [PASSES]]; writes a Markdown table to standard output.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <format>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <datelib/date.h>
#include <datelib/format.h>

namespace {

// The day counts of January 1, 1600 and December 31, 2399, the range of the other benchmarks.
constexpr long kFirst = 2305448, kLast = 2597640;
constexpr std::size_t kBatch = 1024;

// Keeps `p`'s bytes as written: the compiler may neither drop nor merge the work behind them.
inline void keep(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

struct Nothing {};

}  // namespace

// What std::format costs around any formatter of a user type: one that reads its style up to
// the closing brace and writes nothing.
template <>
struct std::formatter<Nothing, char> {
    constexpr auto parse(std::format_parse_context& ctx) -> decltype(ctx.begin()) {
        auto it = ctx.begin();
        while (it != ctx.end() && *it != '}') ++it;
        return it;
    }
    template <typename FormatContext>
    auto format(Nothing, FormatContext& ctx) const -> decltype(ctx.out()) {
        return ctx.out();
    }
};

namespace {

using datelib::Date;

std::vector<Date> makeDates() {
    std::mt19937 random(19910713);
    std::uniform_int_distribution<long> pick(kFirst, kLast);
    std::vector<Date> v;
    for (std::size_t i = 0; i < kBatch; ++i) v.emplace_back(pick(random));
    return v;
}
const std::vector<Date> g_dates = makeDates();

// One form of one workload: `run(i)` writes the text of date i and returns its first byte.
struct Form {
    std::string name;
    std::string how;
    unsigned (*run)(std::size_t);
    std::vector<double> ns;  // per operation, one figure a repetition
};

template <int Type>
unsigned formatDateCopy(std::size_t i) {
    const std::string text(g_dates[i].formatDate(Type));
    keep(text.data());
    return static_cast<unsigned char>(text[0]);
}
unsigned isoCopy(std::size_t i) {
    char buf[datelib::TEXT_CAPACITY];
    const std::size_t n = g_dates[i].isoTo(buf, sizeof buf);
    const std::string text(buf, n);
    keep(text.data());
    return static_cast<unsigned char>(text[0]);
}
template <int Type>
unsigned formatDateBuffer(std::size_t i) {
    char out[datelib::TEXT_CAPACITY];
    const char* text = g_dates[i].formatDate(Type);
    std::memcpy(out, text, std::strlen(text) + 1);
    keep(out);
    return static_cast<unsigned char>(out[0]);
}

// The style of each workload, as a format string checked at compile time.
#define DATELIB_FORMS(STYLE)                                                   \
    [](std::size_t i) -> unsigned {                                            \
        const std::string text = std::format(STYLE, g_dates[i]);               \
        keep(text.data());                                                     \
        return static_cast<unsigned char>(text[0]);                            \
    },                                                                         \
        [](std::size_t i) -> unsigned {                                        \
            char out[datelib::TEXT_CAPACITY];                                  \
            *std::format_to_n(out, sizeof out - 1, STYLE, g_dates[i]).out = 0; \
            keep(out);                                                         \
            return static_cast<unsigned char>(out[0]);                         \
        },                                                                     \
        [](std::size_t) -> unsigned {                                          \
            const std::string text = std::format(STYLE, Nothing{});            \
            keep(text.data());                                                 \
            return static_cast<unsigned char>(text.empty() ? 0 : text[0]);     \
        },                                                                     \
        [](std::size_t) -> unsigned {                                          \
            char out[datelib::TEXT_CAPACITY];                                  \
            out[0] = 0;                                                        \
            *std::format_to_n(out, sizeof out - 1, STYLE, Nothing{}).out = 0;  \
            keep(out);                                                         \
            return static_cast<unsigned char>(out[0]);                         \
        }

struct Workload {
    const char* name;
    const char* style;
    unsigned (*copy)(std::size_t);    // the text into a std::string
    unsigned (*buffer)(std::size_t);  // the text into a caller's array
    unsigned (*format)(std::size_t), (*formatToN)(std::size_t), (*floorFormat)(std::size_t),
        (*floorToN)(std::size_t);
    std::vector<Form> forms;
};

double timeOnce(unsigned (*run)(std::size_t), int passes, unsigned& sink) {
    const auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < passes; ++p)
        for (std::size_t i = 0; i < kBatch; ++i) sink += run(i);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (static_cast<double>(passes) * kBatch);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Every formatter's text is the text it is measured against, for every date.
bool agree() {
    bool ok = true;
    for (const Date& d : g_dates) {
        const std::string pairs[][2] = {
            {std::format("{:M}", d), d.formatDate(datelib::MDY)},
            {std::format("{:F}", d), d.formatDate(datelib::FULL)},
            {std::format("{}", d), d.toIso()},
        };
        for (const auto& p : pairs)
            if (p[0] != p[1]) {
                std::fprintf(stderr, "std::format wrote \"%s\" for \"%s\"\n", p[0].c_str(),
                             p[1].c_str());
                ok = false;
            }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int reps = argc > 1 ? std::atoi(argv[1]) : 15;
    const int passes = argc > 2 ? std::atoi(argv[2]) : 200;
    std::vector<Workload> workloads = {
        {"format MDY \"7/13/1991\"",
         "{:M}",
         formatDateCopy<datelib::MDY>,
         formatDateBuffer<datelib::MDY>,
         DATELIB_FORMS("{:M}"),
         {}},
        {"format FULL \"Saturday, July 13, 1991\"",
         "{:F}",
         formatDateCopy<datelib::FULL>,
         formatDateBuffer<datelib::FULL>,
         DATELIB_FORMS("{:F}"),
         {}},
        {"format ISO 8601 \"1991-07-13\"", "{}", isoCopy, nullptr, DATELIB_FORMS("{}"), {}},
    };
    if (!agree()) return 1;
    for (Workload& w : workloads) {
        const std::string s = w.style;
        w.forms = {
            {w.buffer ? "formatDate + copy to std::string" : "isoTo + copy to std::string",
             "the text, then a std::string of it",
             w.copy,
             {}},
            {"std::format", "std::format(\"" + s + "\") to std::string", w.format, {}},
            {"std::format, empty formatter",
             "std::format of a formatter that writes nothing",
             w.floorFormat,
             {}},
        };
        if (w.buffer)
            w.forms.push_back(
                {"formatDate + copy", "formatDate, then the text copied out", w.buffer, {}});
        w.forms.push_back({"std::format_to_n", "std::format_to_n into a buffer", w.formatToN, {}});
        w.forms.push_back({"std::format_to_n, empty formatter",
                           "std::format_to_n of a formatter that writes nothing",
                           w.floorToN,
                           {}});
    }
    // A third argument keeps the forms of the workload of that style alone, for a profile.
    if (argc > 3)
        std::erase_if(workloads,
                      [&](const Workload& w) { return w.style != std::string(argv[3]); });
    unsigned sink = 0;
    for (int r = 0; r < reps; ++r)
        for (Workload& w : workloads)
            for (Form& f : w.forms) f.ns.push_back(timeOnce(f.run, passes, sink));
    std::printf("| Workload | Form | ns/op | ratio to formatDate + copy | Form measured |\n");
    std::printf("|---|---|---:|---:|---|\n");
    for (const Workload& w : workloads) {
        const double base = median(w.forms[0].ns);
        double baseBuffer = base;
        for (const Form& f : w.forms)
            if (f.name == "formatDate + copy") baseBuffer = median(f.ns);
        bool first = true;
        for (const Form& f : w.forms) {
            const bool toN =
                f.name.find("to_n") != std::string::npos || f.name == "formatDate + copy";
            const double m = median(f.ns);
            std::printf("| %s | %s | %.1f | %.2f | %s |\n", first ? w.name : "", f.name.c_str(), m,
                        m / (toN ? baseBuffer : base), f.how.c_str());
            first = false;
        }
    }
    std::fprintf(stderr, "(%u)\n", sink & 1);
    return 0;
}
