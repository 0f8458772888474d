// Whole-domain sweeps: a range cut into chunks that worker threads take in turn, and a
// collector of the findings that keeps a count per rule and the first few examples. Every
// sweep of the tree runs through these two.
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
#include "probe.h"

namespace datelib::testing {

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

// Findings from many threads: how often each rule broke and the first examples of each. Past
// kSorted findings the rest are only counted, so a sweep that breaks everywhere still ends
// soon with a short report.
class Findings {
  public:
    void add(const char* rule, const std::string& example) {
        if (total_.fetch_add(1, std::memory_order_relaxed) >= kSorted) return;
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& e = rules_[rule];
        if (e.examples.size() < kExamples) e.examples.push_back(example);
        ++e.count;
    }
    template <typename... Args>
    void addf(const char* rule, const char* format, Args... args) {
        if (total_.load(std::memory_order_relaxed) >= kSorted) {
            total_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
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
        if (total() > kSorted)
            out += "and " + std::to_string(total() - kSorted) + " more, not sorted by rule\n";
        return out;
    }

  private:
    static constexpr std::size_t kExamples = 5;
    static constexpr std::uint64_t kSorted = 100000;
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
