// The tool as a function, so that tests and fuzzers can run it in process.
#ifndef DATELIB_CLI_TOOL_H
#define DATELIB_CLI_TOOL_H

#include <memory>

#include "system.h"

namespace datelib::cli {

// Runs datelib with the command line `argv` on `system` (standard input, output and error are
// its descriptors 0, 1 and 2); returns the exit status.
int run(int argc, char** argv, System& system = operatingSystem());

// The tool with its command-line parser built once, for a caller that runs many command lines
// (building the parser costs more than most runs): each run() is what the function run() does
// with the same arguments, whatever ran before it. Not for use from two threads at once.
class Tool {
  public:
    Tool();
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    int run(int argc, char** argv, System& system);

  private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace datelib::cli

#endif  // DATELIB_CLI_TOOL_H
