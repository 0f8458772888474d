// formatDate of every month 0-255 x day 0-255 made by Date(m, d, y) and by Set(m, d, y), on a
// dense set of years, in all five formats under all four option combinations, built with
// UndefinedBehaviorSanitizer: every text is terminated inside cbuf, at most 39 characters, the
// rest of cbuf is clear, and the text is the one the format's rule gives.
//
// The display state and cbuf are one per program, and formatting from two threads at once is a
// data race, so this sweep runs its workers as processes: each has its own cbuf.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <datelib/date.h>

#include "parallel_sweep.h"
#include "reference_format.h"
#include "today_fixture.h"

namespace {

using datelib::Date;
using datelib::testing::Findings;
using datelib::testing::Probe;

// What one worker process hands back to the test.
struct WorkerResult {
    std::uint64_t checked;
    std::uint64_t failures;
    char report[4000];
};

// Runs body(index, findings) for every index of [0, count) in worker processes that take the
// indices in turn from a shared counter; returns the merged report, empty when nothing broke.
template <typename Body>
std::string inWorkerProcesses(std::int64_t count, std::uint64_t& checked, Body body) {
    const unsigned n = datelib::testing::sweepThreads();
    const std::size_t bytes = sizeof(std::atomic<std::int64_t>) + n * sizeof(WorkerResult);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return "mmap failed";
    auto* next = new (shared) std::atomic<std::int64_t>(0);
    auto* results = reinterpret_cast<WorkerResult*>(static_cast<char*>(shared) +
                                                    sizeof(std::atomic<std::int64_t>));
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (unsigned w = 0; w < n; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            Findings found;
            std::uint64_t done = 0;
            for (std::int64_t i; (i = next->fetch_add(1)) < count;) done += body(i, found);
            WorkerResult& r = results[w];
            r.checked = done;
            r.failures = found.total();
            std::snprintf(r.report, sizeof r.report, "%s", found.report().c_str());
            _exit(0);
        }
        if (pid > 0) children.push_back(pid);
    }
    std::string report;
    checked = 0;
    for (std::size_t w = 0; w < children.size(); ++w) {
        int status = 0;
        waitpid(children[w], &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            report +=
                "worker " + std::to_string(w) + " died (status " + std::to_string(status) + ")\n";
            continue;
        }
        checked += results[w].checked;
        if (results[w].failures != 0) report += results[w].report;
    }
    if (children.size() != n) report += "fork failed\n";
    munmap(shared, bytes);
    return report;
}

// The text each format's rule gives, written with the printf forms that describe it.
std::string expectedText(int type, int month, int day, int year, int wday, unsigned options) {
    return datelib::reference::format(month, day, year, wday, type, options);
}

constexpr unsigned kOptions[] = {0, datelib::SUPPRESS_CENTURY, datelib::ABBREVIATE,
                                 datelib::SUPPRESS_CENTURY | datelib::ABBREVIATE};
constexpr int kFormats[] = {datelib::MDY, datelib::DAY, datelib::MONTH, datelib::FULL,
                            datelib::EUROPEAN};

// Formats `p` every way and checks each text; `exact` also compares it with expectedText.
void checkTexts(const Probe& p, bool exact, Findings& found) {
    static const char zeros[sizeof Date::cbuf] = {};
    for (unsigned options : kOptions) {
        Date::DisplayOptions = static_cast<std::uint8_t>(options);
        for (int type : kFormats) {
            const char* text = p.formatDate(type);
            const std::size_t len = strnlen(Date::cbuf, sizeof Date::cbuf);
            if (text != Date::cbuf || len >= sizeof Date::cbuf ||
                std::memcmp(Date::cbuf + len, zeros, sizeof Date::cbuf - len) != 0) {
                found.addf("a text ends inside cbuf, the rest clear",
                           "%d/%d/%d w%d type %d options %u", p.m(), p.d(), p.y(), p.w(), type,
                           options);
                continue;
            }
            if (exact && expectedText(type, p.m(), p.d(), p.y(), p.w(), options) != text)
                found.addf("a text is the one its format gives",
                           "%d/%d/%d w%d type %d options %u: \"%s\"", p.m(), p.d(), p.y(), p.w(),
                           type, options, text);
        }
    }
}

// The years swept: every year whose text differs in kind (each digit count of either sign,
// year 0, the century rule at 1899/1900, the reform, both ends of the 16 bits) and, between
// them, every 97th year.
std::vector<int> denseYears() {
    std::set<int> years;
    const auto span = [&](int from, int to) {
        for (int y = from; y <= to; ++y) years.insert(y);
    };
    span(-32768, -32758);
    span(-10010, -9990);
    span(-2010, -1890);
    span(-1010, -990);
    span(-150, 150);
    span(990, 1010);
    span(1575, 1590);
    span(1890, 2040);
    span(9990, 10010);
    span(32758, 32767);
    for (int y = -32768; y <= 32767; y += 97) years.insert(y);
    return {years.begin(), years.end()};
}

TEST(SweepFormat, EveryFieldOnDenseYearsInEveryFormat) {
    const datelib::testing::DisplayStateGuard guard;
    const std::vector<int> years = denseYears();
    std::uint64_t checked = 0;
    // One index is one year and a quarter of its months.
    const std::string report = inWorkerProcesses(
        static_cast<std::int64_t>(years.size()) * 4, checked, [&](std::int64_t i, Findings& found) {
            const int y = years[static_cast<std::size_t>(i / 4)];
            const int firstMonth = static_cast<int>(i % 4) * 64;
            std::uint64_t done = 0;
            Probe s;
            for (int m = firstMonth; m < firstMonth + 64; ++m) {
                for (int d = 0; d < 256; ++d) {
                    // An exact comparison on one date in seven keeps the sweep in time.
                    const bool exact = (m + d + y) % 7 == 0;
                    const Probe a(m, d, y);
                    checkTexts(a, exact, found);
                    s.Set(m, d, y);
                    checkTexts(s, exact, found);
                    done += 2;
                }
            }
            return done;
        });
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(checked, years.size() * 65536u * 2);
    std::printf("%zu years, %llu dates, %llu texts\n", years.size(),
                static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(checked) * 20);
}

// Any weekday byte beside any month: only 1 to 7 name a day, and anything else is invalid.
TEST(SweepFormat, AnyWeekdayByte) {
    const datelib::testing::DisplayStateGuard guard;
    Findings found;
    for (int y : {-32768, -1, 0, 1, 1991, 32767})
        for (int w = 0; w < 256; ++w)
            for (int m = 0; m < 256; ++m)
                for (int d : {0, 1, 255}) {
                    const Probe p =
                        Probe::raw(0, static_cast<std::int16_t>(y), static_cast<std::uint8_t>(m),
                                   static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(w));
                    checkTexts(p, true, found);
                }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

// Every other way to a text goes through formatDate: any format code (its low 16 bits; outside
// 1 to 4 it is MDY), any option byte (only the two bits are read), operator char*, CMonth,
// CDOW and the stream inserter.
TEST(SweepFormat, EveryPathToATextAgrees) {
    const datelib::testing::DisplayStateGuard guard;
    Findings found;
    const int codes[] = {INT32_MIN, -65536, -32768, -1,    5,     6,
                         255,       32767,  65536,  65537, 65540, INT32_MAX};
    for (int y : {-32768, -1, 0, 1, 1899, 1900, 32767})
        for (int m = 0; m < 256; m += 3)
            for (int d = 0; d < 256; d += 5) {
                Probe p(m, d, y);
                for (unsigned option = 0; option < 256; option += 7) {
                    Date::DisplayOptions = static_cast<std::uint8_t>(option);
                    const unsigned bits =
                        option & (datelib::SUPPRESS_CENTURY | datelib::ABBREVIATE);
                    for (int code : codes) {
                        const int type = static_cast<std::int16_t>(code);
                        const int as = type >= 1 && type <= 4 ? type : datelib::MDY;
                        const std::string want = expectedText(as, m, d, y, p.w(), bits);
                        if (want != p.formatDate(code))
                            found.addf("any format code acts as its low 16 bits",
                                       "%d/%d/%d code %d", m, d, y, code);
                        Date::setFormat(code);
                        std::ostringstream out;
                        out << p;
                        if (want != static_cast<char*>(p) || out.str() != want)
                            found.addf("operator char* and << use DisplayFormat",
                                       "%d/%d/%d code %d", m, d, y, code);
                    }
                    if (expectedText(datelib::MONTH, m, d, y, p.w(), bits) != p.CMonth() ||
                        expectedText(datelib::DAY, m, d, y, p.w(), bits) != p.CDOW())
                        found.addf("CMonth and CDOW name month and weekday", "%d/%d/%d", m, d, y);
                }
            }
    EXPECT_EQ(found.total(), 0u) << found.report();
}

}  // namespace
