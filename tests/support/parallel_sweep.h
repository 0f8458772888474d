// Whole-domain sweeps: a range cut into chunks that worker threads take in turn. Every sweep of
// the tree runs through it, and gathers what it finds in a Findings (findings.h).
#ifndef DATELIB_TESTS_PARALLEL_SWEEP_H
#define DATELIB_TESTS_PARALLEL_SWEEP_H

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "findings.h"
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

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_PARALLEL_SWEEP_H
