// Formatting from eight threads at once: every road that writes text (formatDate and its cbuf,
// the inserter, formatTo, toIso, the fmt formatter) gives each thread the very text a single
// thread gets. Under ThreadSanitizer (the tsan preset) any data race fails the test as well.
#include <atomic>
#include <cstddef>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <datelib/date.h>
#include <datelib/fmt.h>

#include "today_fixture.h"

namespace {

using datelib::Date;

constexpr int kThreads = 8;
constexpr int kRounds = 3;

// Every text of one date, on every road.
std::vector<std::string> textsOf(const Date& d) {
    std::vector<std::string> t;
    for (int type = datelib::MDY; type <= datelib::EUROPEAN; ++type)
        t.emplace_back(d.formatDate(type));
    std::ostringstream os;
    os << d;
    t.push_back(os.str());
    char out[datelib::TEXT_CAPACITY];
    for (int type = datelib::MDY; type <= datelib::EUROPEAN; ++type) {
        d.formatTo(out, sizeof out, type, datelib::ABBREVIATE | datelib::SUPPRESS_CENTURY);
        t.emplace_back(out);
    }
    t.push_back(d.toIso());
    t.push_back(fmt::format("{:f}|{:>12}|{:m}", d, d, d));
    return t;
}

TEST(Threads, EveryThreadGetsItsOwnText) {
    // The display state is set before the threads start and left alone while they format.
    const datelib::testing::DisplayStateGuard guard;
    Date::setFormat(datelib::FULL);
    Date::setOption(datelib::ABBREVIATE, 1);
    std::vector<Date> dates;
    for (long j = 0; j <= 13689324; j += 6841) dates.emplace_back(j);  // 2002 days of the range
    dates.emplace_back();                                              // and the invalid date
    std::vector<std::vector<std::string>> expected;
    for (const Date& d : dates) expected.push_back(textsOf(d));

    std::atomic<long> wrong{0};
    std::atomic<long> checked{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            long bad = 0, n = 0;
            for (int round = 0; round < kRounds; ++round) {
                // Each thread starts elsewhere, so that the threads write different texts at once.
                for (std::size_t k = 0; k < dates.size(); ++k) {
                    const std::size_t i = (k + static_cast<std::size_t>(t) * 251) % dates.size();
                    const std::vector<std::string> got = textsOf(dates[i]);
                    for (std::size_t x = 0; x < got.size(); ++x, ++n)
                        if (got[x] != expected[i][x]) ++bad;
                }
            }
            wrong += bad;
            checked += n;
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(checked.load(),
              static_cast<long>(kThreads * kRounds * dates.size() * expected[0].size()));
}

// A pointer a thread holds shows that thread's latest text, whatever the others write.
TEST(Threads, CbufIsOnePerThread) {
    const Date mine(7, 13, 1991);
    const char* text = mine.formatDate(datelib::FULL);
    bool sameBuffer = true;
    std::thread([&sameBuffer, text] {
        sameBuffer = Date(12, 25, 2024).formatDate(datelib::FULL) == text;
    }).join();
    EXPECT_FALSE(sameBuffer);
    EXPECT_STREQ(text, "Saturday, July 13, 1991");
}

}  // namespace
