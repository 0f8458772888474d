// Whole-domain sweeps: a range cut into chunks that worker threads take in turn, and a
// collector of the findings that keeps a count per rule and the first few examples.
#ifndef DATELIB_TESTS_PARALLEL_SWEEP_H
#define DATELIB_TESTS_PARALLEL_SWEEP_H

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"

namespace datelib::testing {

// A date whose stored fields a sweep reads inline: the accessors are calls into the library,
// and billions of them would cost more than the conversions under test. Probe's copy
// constructor is Date's, which recounts from the fields, so a Probe is never copied to read one.
struct Probe : Date {
    using Date::Date;
    Probe() noexcept = default;
    std::uint32_t count() const noexcept { return julian; }
    int y() const noexcept { return year; }
    int m() const noexcept { return month; }
    int d() const noexcept { return day; }
    int w() const noexcept { return wday; }
    // All five fields at once, as an arbitrary state that no constructor makes.
    void setRaw(std::uint32_t j, std::int16_t yy, std::uint8_t mm, std::uint8_t dd,
                std::uint8_t ww) noexcept {
        julian = j;
        year = yy;
        month = mm;
        day = dd;
        wday = ww;
    }
    bool same(const Probe& o) const noexcept {
        return julian == o.julian && year == o.year && month == o.month && day == o.day &&
               wday == o.wday;
    }
};

// The five fields of any date, read through its public accessors.
struct Snapshot {
    std::uint32_t count;
    int year, month, day, wday;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const Date& d) noexcept {
    const dosdate_t r = d.getDate();
    return Snapshot{static_cast<std::uint32_t>(d.julDate()), static_cast<std::int16_t>(r.year),
                    r.month, r.day, d.NDOW()};
}

inline Snapshot snapshot(const Probe& p) noexcept {
    return Snapshot{p.count(), p.y(), p.m(), p.d(), p.w()};
}

// One thread per hardware thread; chunks are taken from a shared counter, so a worker that is
// slowed (or a machine that has fewer cores than it reports) still balances the load.
inline unsigned sweepThreads() noexcept {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 2 : n;
}

// Calls body(first, last) for consecutive chunks of [begin, end), from every worker thread.
template <typename Body>
void parallelChunks(std::int64_t begin, std::int64_t end, std::int64_t chunk, Body body) {
    std::atomic<std::int64_t> next{begin};
    auto work = [&] {
        for (;;) {
            const std::int64_t first = next.fetch_add(chunk);
            if (first >= end) return;
            body(first, std::min(first + chunk, end));
        }
    };
    std::vector<std::thread> pool;
    const unsigned n = sweepThreads();
    for (unsigned i = 1; i < n; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

// Findings from many threads: how often each rule broke and the first examples of each.
class Findings {
  public:
    void add(const char* rule, const std::string& example) {
        total_.fetch_add(1, std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& e = rules_[rule];
        if (e.examples.size() < kExamples) e.examples.push_back(example);
        ++e.count;
    }
    template <typename... Args>
    void addf(const char* rule, const char* format, Args... args) {
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        add(rule, text);
    }
    std::uint64_t total() const noexcept { return total_.load(); }
    // A report of every rule that broke: its count and its examples, one to a line.
    std::string report() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        for (const auto& [rule, e] : rules_) {
            out += rule + ": " + std::to_string(e.count) + " case(s)\n";
            for (const auto& x : e.examples) out += "    " + x + "\n";
        }
        return out;
    }

  private:
    static constexpr std::size_t kExamples = 5;
    struct Entry {
        std::uint64_t count = 0;
        std::vector<std::string> examples;
    };
    std::atomic<std::uint64_t> total_{0};
    mutable std::mutex mutex_;
    std::map<std::string, Entry> rules_;
};

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_PARALLEL_SWEEP_H
