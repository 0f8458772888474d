// The subcommands of datelib. Each takes what the command line gave, writes its output through
// the one Writer and returns the exit status: 0, 1 when some input failed, 2 for bad usage.
#ifndef DATELIB_CLI_COMMANDS_H
#define DATELIB_CLI_COMMANDS_H

#include <string>
#include <string_view>
#include <vector>

#include "dates.h"
#include "io.h"
#include "output.h"

namespace datelib::cli {

inline constexpr int kInputFailed = 1;
inline constexpr int kBadUsage = 2;

// Where a text came from: the n-th argument of the command, or the n-th line of standard input.
struct Where {
    bool line;
    std::size_t n;  // from 1
};

// Reports failures on standard error, each naming the command, where the text came from and
// what was wrong, and remembers that one occurred.
class Problems {
  public:
    explicit Problems(std::string command) : command_(std::move(command)) {}
    // A date, year or line that could not be used; the command goes on with the next.
    void input(Where where, std::string_view text, std::string_view why);
    // A command line the command cannot run with; returns kBadUsage.
    int usage(std::string_view why);
    int status() const { return failed_ ? kInputFailed : 0; }

  private:
    std::string command_;
    bool failed_ = false;
};

// What every subcommand gets from the command line besides its own arguments.
struct Context {
    Writer& out;
    Problems& problems;
    DateReader reader;            // --in, --year-start
    std::string in;               // the name --in gave
    std::string format;           // --format, empty for the command's own
    std::vector<std::string> to;  // --to (convert)
    bool json = false;            // --json
    int options = 0;              // --abbreviate, --suppress-century
    bool clamp = false;           // --clamp (add, diff, seq)
};

int runCal(Context& c, const std::vector<std::string>& monthYear, const std::string& calendar);
int runConvert(Context& c, const std::vector<std::string>& dates);
int runAdd(Context& c, const std::vector<std::string>& args);
int runDiff(Context& c, const std::vector<std::string>& dates, char largest);
int runSeq(Context& c, const std::vector<std::string>& args);
int runEaster(Context& c, const std::vector<std::string>& years, bool julian);
int runToday(Context& c);

}  // namespace datelib::cli

#endif  // DATELIB_CLI_COMMANDS_H
