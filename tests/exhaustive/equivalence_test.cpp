// The integer conversions against their double-precision definition, over the whole domain: every
// month 0-255 x day 0-255 x year -32768..32767 to a count, and every one of the 2^32 counts to
// month, day, year and weekday. Each case goes through the class itself, so whatever fast path
// the library takes is the one held to the definition. Then the one-pass reading of plain
// numeric texts against the token-by-token reading, for every month and day written with one or
// two digits, both separators, and every year from 0 to 9999; the one-pass name-first reading the
// same way, and the one-pass day-first reading against the rule itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <datelib/date.h>

#include "calendar_walk.h"
#include "reference_calendar.h"

namespace {

// Reaches the stored fields without going through the accessors.
struct Probe : datelib::Date {
    using Date::Date;
    std::uint32_t count() const noexcept { return julian; }
    std::int16_t y() const noexcept { return year; }
    std::uint8_t m() const noexcept { return month; }
    std::uint8_t d() const noexcept { return day; }
    std::uint8_t w() const noexcept { return wday; }
};

// Mismatches from every worker: their number and the first few, in words.
class Mismatches {
  public:
    void add(const char* what) {
        if (count_.fetch_add(1, std::memory_order_relaxed) < kKept) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (first_.size() < kKept) first_.emplace_back(what);
        }
    }
    std::uint64_t count() const noexcept { return count_.load(); }
    std::string report() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        for (const auto& s : first_) out += s + "\n";
        return out;
    }

  private:
    static constexpr std::uint64_t kKept = 10;
    std::atomic<std::uint64_t> count_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> first_;
};

// Runs body(i) for every i in [0, tasks) on one thread per hardware thread; tasks are taken from
// a shared counter, so a slower thread (or a machine with fewer cores than it reports) still
// leaves no one idle.
template <typename Body>
void forEachTask(std::int64_t tasks, Body body) {
    std::atomic<std::int64_t> next{0};
    auto work = [&] {
        for (std::int64_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < tasks;) body(i);
    };
    unsigned n = std::thread::hardware_concurrency();
    if (n == 0) n = 2;
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

TEST(Equivalence, EveryMonthDayYearCountsAsTheDefinitionSays) {
    Mismatches bad;
    forEachTask(65536, [&](std::int64_t task) {
        const auto year = static_cast<std::int16_t>(task - 32768);
        std::uint64_t local = 0;
        for (int month = 0; month < 256; ++month) {
            for (int day = 0; day < 256; ++day) {
                const Probe p(month, day, year);
                const auto m = static_cast<std::uint8_t>(month);
                const auto d = static_cast<std::uint8_t>(day);
                const std::uint32_t want = datelib::reference::mdy_to_julian(m, d, year);
                const bool same = p.count() == want &&
                                  p.w() == datelib::reference::julian_to_wday(want) && p.m() == m &&
                                  p.d() == d && p.y() == year;
                if (!same && local++ < 3) {
                    char text[160];
                    std::snprintf(text, sizeof text,
                                  "%d/%d/%d: count %u weekday %d, defined %u weekday %d", month,
                                  day, year, p.count(), p.w(), want,
                                  datelib::reference::julian_to_wday(want));
                    bad.add(text);
                }
            }
        }
    });
    EXPECT_EQ(bad.count(), 0u) << bad.report();
}

TEST(Equivalence, EveryCountGivesTheDefinedFieldsAndWeekday) {
    constexpr std::int64_t kChunk = std::int64_t{1} << 20;
    Mismatches bad;
    forEachTask((std::int64_t{1} << 32) / kChunk, [&](std::int64_t task) {
        const auto first = static_cast<std::uint32_t>(task * kChunk);
        std::uint64_t local = 0;
        for (std::uint32_t i = 0; i < kChunk; ++i) {
            const std::uint32_t j = first + i;
            const Probe p(static_cast<long>(static_cast<std::int32_t>(j)));
            const datelib::reference::Fields f = datelib::reference::julian_to_mdy(j);
            const std::uint8_t w = datelib::reference::julian_to_wday(j);
            const bool same = p.count() == j && p.y() == f.year && p.m() == f.month &&
                              p.d() == f.day && p.w() == w;
            if (!same && local++ < 3) {
                char text[160];
                std::snprintf(text, sizeof text,
                              "count %u: %d/%d/%d weekday %d, defined %d/%d/%d weekday %d", j,
                              p.m(), p.d(), p.y(), p.w(), f.month, f.day, f.year, w);
                bad.add(text);
            }
        }
    });
    EXPECT_EQ(bad.count(), 0u) << bad.report();
}

TEST(Equivalence, EveryPlainNumericTextReadsAsItsTokenizedForm) {
    // "7", "07", "13": every month and day as one digit or as two.
    std::vector<std::string> small;
    for (int v = 0; v < 10; ++v) small.push_back(std::string(1, static_cast<char>('0' + v)));
    for (int v = 0; v < 100; ++v)
        small.push_back({static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)});
    Mismatches bad;
    forEachTask(10000, [&](std::int64_t year) {
        const std::string y = std::to_string(year);
        std::uint64_t local = 0;
        char text[32];
        for (const std::string& m : small) {
            for (const std::string& d : small) {
                for (const char* seps : {"//", "--", "/-", "-/"}) {
                    // m sep d sep y, then the same with a full stop, which only the tokenizer
                    // reads.
                    std::size_t n = 0;
                    for (char c : m) text[n++] = c;
                    text[n++] = seps[0];
                    for (char c : d) text[n++] = c;
                    text[n++] = seps[1];
                    for (char c : y) text[n++] = c;
                    text[n] = '.';
                    text[n + 1] = 0;
                    const Probe tokenized(text);
                    text[n] = 0;
                    const Probe plain(text);
                    const bool same = plain.count() == tokenized.count() &&
                                      plain.y() == tokenized.y() && plain.m() == tokenized.m() &&
                                      plain.d() == tokenized.d() && plain.w() == tokenized.w();
                    if (!same && local++ < 3) {
                        char what[96];
                        std::snprintf(what, sizeof what,
                                      "\"%s\" reads %d/%d/%d, token by token %d/%d/%d", text,
                                      plain.m(), plain.d(), plain.y(), tokenized.m(), tokenized.d(),
                                      tokenized.y());
                        bad.add(what);
                    }
                }
            }
        }
    });
    EXPECT_EQ(bad.count(), 0u) << bad.report();
}

// "0" to "9" and "00" to "39": every day a text writes, and some that no month has.
std::vector<std::string> dayTexts() {
    std::vector<std::string> out;
    for (int v = 0; v < 10; ++v) out.push_back(std::string(1, static_cast<char>('0' + v)));
    for (int v = 0; v < 40; ++v)
        out.push_back({static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)});
    return out;
}

// Each month's name and its first three letters, as written, in upper case and in lower case,
// and words that name no month.
std::vector<std::string> monthWords(bool abbreviations) {
    std::vector<std::string> out = {"Xyz", "Ma", "Sunday"};
    for (const char* name : datelib::Date::mname) {
        std::string full = name;
        std::vector<std::string> forms = {full};
        if (abbreviations) forms.push_back(full.substr(0, 3) + "zipan");
        if (abbreviations) forms.push_back(full.substr(0, 3));
        for (const std::string& f : forms) {
            std::string up = f, low = f;
            for (char& c : up) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            for (char& c : low) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            out.insert(out.end(), {f, up, low});
        }
    }
    return out;
}

TEST(Equivalence, EveryPlainNameFirstTextReadsAsItsTokenizedForm) {
    const std::vector<std::string> days = dayTexts();
    const std::vector<std::string> months = monthWords(true);
    Mismatches bad;
    forEachTask(10000, [&](std::int64_t year) {
        const std::string y = std::to_string(year);
        std::uint64_t local = 0;
        for (const std::string& m : months) {
            for (const std::string& d : days) {
                // A trailing full stop sends the text down the tokenizer, and changes nothing.
                std::string text = "Tue, " + m + " " + d + ", " + y + ".";
                const Probe tokenized(text.c_str());
                text.pop_back();
                const Probe plain(text.c_str());
                const bool same = plain.count() == tokenized.count() &&
                                  plain.y() == tokenized.y() && plain.m() == tokenized.m() &&
                                  plain.d() == tokenized.d() && plain.w() == tokenized.w();
                if (!same && local++ < 3) {
                    char what[96];
                    std::snprintf(what, sizeof what,
                                  "\"%s\" reads %d/%d/%d, token by token %d/%d/%d", text.c_str(),
                                  plain.m(), plain.d(), plain.y(), tokenized.m(), tokenized.d(),
                                  tokenized.y());
                    bad.add(what);
                }
            }
        }
    });
    EXPECT_EQ(bad.count(), 0u) << bad.report();
}

// No era word can follow a 13-character day-first text, so the rule itself is the reference: a
// text of 13 characters with a letter in sixth place, a month's whole name and a day of that
// month in that year reads as that day; every other text of this shape is invalid (it is read as
// a numeric text without a separator, or names no month).
TEST(Equivalence, EveryPlainDayFirstTextReadsAsTheRuleSays) {
    const std::vector<std::string> days = dayTexts();
    const std::vector<std::string> months = monthWords(false);
    Mismatches bad;
    forEachTask(10000, [&](std::int64_t year) {
        const std::string y = std::to_string(year);
        std::uint64_t local = 0;
        for (const std::string& m : months) {
            int month = 0;
            for (int k = 0; k < 12; ++k) {
                const std::string name = datelib::Date::mname[k];
                bool equal = name.size() == m.size();
                for (std::size_t i = 0; equal && i < m.size(); ++i)
                    equal = (m[i] | 0x20) == (name[i] | 0x20);
                if (equal) month = k + 1;
            }
            for (const std::string& d : days) {
                const std::string text = d + " " + m + " " + y;
                const int day = std::stoi(d);
                const bool dayFirst = text.size() == 13 && std::isalpha(text[5]);
                const bool valid =
                    dayFirst && month != 0 && day >= 1 &&
                    day <= datelib::testing::walkMonthLength(month, static_cast<int>(year));
                const Probe p(text.c_str());
                const bool same = valid ? p.m() == month && p.d() == day && p.y() == year
                                        : p.m() == 0 && p.d() == 0 && p.y() == 0;
                if (!same && local++ < 3) {
                    char what[96];
                    std::snprintf(what, sizeof what, "\"%s\" reads %d/%d/%d, %s", text.c_str(),
                                  p.m(), p.d(), p.y(), valid ? "a real day" : "invalid");
                    bad.add(what);
                }
            }
        }
    });
    EXPECT_EQ(bad.count(), 0u) << bad.report();
}

}  // namespace
