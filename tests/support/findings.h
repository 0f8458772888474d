// What a property check over many cases found: how often each rule broke and the first
// examples of each, from any number of threads. Every sweep and long property test of the tree
// collects into one and ends with EXPECT_EQ(found.total(), 0u) << found.report().
#ifndef DATELIB_TESTS_FINDINGS_H
#define DATELIB_TESTS_FINDINGS_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace datelib::testing {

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
    // Adds describe() under `rule` where `ok` is false: the text is made only for a finding.
    template <typename Describe>
    void check(bool ok, const char* rule, Describe&& describe) {
        if (!ok) add(rule, describe());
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

#endif  // DATELIB_TESTS_FINDINGS_H
