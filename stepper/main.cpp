// stepper: today's date through the day steps and the first and last days, then a fixed birthday
// walked by whole and partial years with AddMonths.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <datelib/date.h>

using namespace datelib;

namespace {

// The whole output is held in one buffer and written when the program ends, so that a write
// that fails (a full disk, a closed descriptor) is seen there, with its reason: it fails the run
// instead of vanishing, reported on standard error the way the coreutils report it.
char heldOutput[1 << 16];  // several times the longest output

void holdOutput() { std::setvbuf(stdout, heldOutput, _IOFBF, sizeof heldOutput); }

int finishOutput(const char* program) {
    errno = 0;
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout;
    if (!failed) return 0;
    // Without a reason only if an earlier write failed, which a longer output could bring.
    if (errno != 0)
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(errno));
    else
        std::fprintf(stderr, "%s: write error\n", program);
    return 1;
}

}  // namespace

int main() {
    holdOutput();
    Date d("today");
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "Today is: " << d << "\n";
    std::cout << "Tomorrow is: " << (d + 1) << "\n";
    std::cout << "Yesterday was: " << (d - 1) << "\n";
    std::cout << "First day of month: " << d.BOM().formatDate(FULL) << "\n";
    std::cout << "Last day of month: " << d.EOM().formatDate(FULL) << "\n";
    std::cout << "First day of year: " << d.BOY().formatDate(FULL) << "\n";
    std::cout << "Last day of year: " << d.EOY().formatDate(FULL) << "\n";

    // From here on the output is the same on every day.
    d.Set(8, 17, 1971);
    std::cout << "I was born on " << d.formatDate(FULL) << "\n";
    ++d;
    std::cout << "The next day was " << d << "\n";
    --d;
    d--;
    std::cout << "The previous day was " << d.formatDate(FULL) << "\n";
    d += 1L;

    std::cout << "Add 13 months\n";
    d.AddMonths(13);
    std::cout << d << "\n";
    std::cout << "Add 24 months\n";
    d.AddMonths(24);
    std::cout << d << "\n";
    std::cout << "Subtract 24 months\n";
    d.AddMonths(-24);
    std::cout << d << "\n";
    std::cout << "Set to my birthday in 1993\n";
    d.AddMonths(251);
    std::cout << d << "\n";
    std::cout << "Look ahead 3.5 years\n";
    d.AddMonths(42);
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "Move back 4 years\n";
    d.AddMonths(-48);
    std::cout << d.formatDate(FULL) << "\n";
    std::cout << "\n\n";
    return finishOutput("stepper");
}
