// The tool run in process on a system of the test's own: what it reads and writes, and when it
// stops, counted exactly.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "system.h"
#include "tool.h"

namespace {

using datelib::cli::System;

// Standard input is `lines` (the line repeated `repeat` times) or a read error; standard
// output is kept, or fails with `writeError`; standard error is kept.
class TestSystem final : public System {
  public:
    std::string line = "2024-01-01\n";
    std::size_t repeat = 0;
    int readError = 0;
    int writeError = 0;

    std::size_t bytesRead = 0, writesToOutput = 0;
    std::string out, err;

    long read(int fd, char* data, std::size_t size) override {
        if (fd != 0) return errno = EBADF, -1;
        if (readError != 0) return errno = readError, -1;
        std::size_t n = 0;
        const std::size_t total = line.size() * repeat;
        while (n < size && bytesRead < total) {
            data[n++] = line[bytesRead % line.size()];
            ++bytesRead;
        }
        return static_cast<long>(n);
    }
    long write(int fd, const char* data, std::size_t size) override {
        if (fd == 2) return err.append(data, size), static_cast<long>(size);
        ++writesToOutput;
        if (writeError != 0) return errno = writeError, -1;
        out.append(data, size);
        return static_cast<long>(size);
    }
    bool isTerminal(int fd) override { return fd == 0 && terminal; }
    bool terminal = false;
};

// Runs the tool on a parser of its own, or on `tool`'s when one is given.
int runTool(TestSystem& system, std::vector<std::string> args, datelib::cli::Tool* tool = nullptr) {
    args.insert(args.begin(), "datelib");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(args.size());
    return tool ? tool->run(argc, argv.data(), system)
                : datelib::cli::run(argc, argv.data(), system);
}

struct LoopCase {
    std::vector<std::string> args;
    std::size_t inputLines;  // of standard input; 0 when the command reads none
    std::string err;
};

// Each command that writes in a loop stops at the first write that fails, reads no further
// input, and says why with the system's own words. The output buffer holds 64 KiB, so the first
// write comes after some thousand dates: far fewer than the input or the loop would give.
TEST(ToolOutput, EveryLoopStopsAtTheFirstFailedWrite) {
    const std::string full = ": cannot write the output: No space left on device\n";
    std::vector<std::string> manyDates(20000, "1/1/2024");
    manyDates.emplace_back("not a date");  // reported only if the loop went on to it
    std::vector<std::string> convertArgs = manyDates;
    convertArgs.insert(convertArgs.begin(), "convert");
    const LoopCase cases[] = {
        {{"seq", "jdn:1", "jdn:13689325", "--json"}, 0, "datelib seq" + full},
        {{"seq", "1/1/2024", "12/31/32767", "+1d"}, 0, "datelib seq" + full},
        {convertArgs, 0, "datelib convert" + full},
        {{"convert"}, 1000000, "datelib convert" + full},
        {{"add", "+1d"}, 1000000, "datelib add" + full},
        {{"diff", "1/1/2000"}, 1000000, "datelib diff" + full},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        TestSystem system;
        system.writeError = ENOSPC;
        system.repeat = c.inputLines;
        EXPECT_EQ(runTool(system, c.args), 1);
        EXPECT_EQ(system.writesToOutput, 1u);
        EXPECT_EQ(system.err, c.err);
        EXPECT_LT(system.bytesRead, system.line.size() * 20000);
    }
}

TEST(ToolOutput, EasterStopsAtTheFirstFailedWrite) {
    TestSystem system;
    system.writeError = EPIPE;
    system.line = "2024\n";
    system.repeat = 1000000;
    EXPECT_EQ(runTool(system, {"easter", "--format", "full"}), 1);
    EXPECT_EQ(system.writesToOutput, 1u);
    EXPECT_EQ(system.err, "datelib easter: cannot write the output: Broken pipe\n");
    EXPECT_LT(system.bytesRead, 5u * 20000);
}

// Help and version count as output too.
TEST(ToolOutput, HelpThatCannotBeWrittenFails) {
    for (const char* args : {"--help", "--version"}) {
        TestSystem system;
        system.writeError = ENOSPC;
        EXPECT_EQ(runTool(system, {args}), 1) << args;
        EXPECT_EQ(system.err, "datelib: cannot write the output: No space left on device\n");
    }
}

// A failed read is not the end of the input: the commands that read standard input say so and
// exit 1, after writing what they read before it.
TEST(ToolInput, ReadErrorsAreReportedWithTheirReason) {
    for (const char* command : {"convert", "add", "diff", "easter"}) {
        TestSystem system;
        system.readError = EISDIR;
        std::vector<std::string> args = {command};
        if (args[0] == "add") args.emplace_back("+1d");
        if (args[0] == "diff") args.emplace_back("1/1/2000");
        EXPECT_EQ(runTool(system, args), 1) << command;
        EXPECT_EQ(system.out, "");
        EXPECT_EQ(system.err, "datelib " + std::string(command) +
                                  ": cannot read standard input: Is a directory\n");
    }
}

struct EchoCase {
    std::string line;
    std::string err;
};

// A bad line is quoted safely for a terminal: control characters (a terminal's escape
// sequences, NUL and what follows it), C1 controls and bytes that are not UTF-8 as \xHH, other
// UTF-8 as it is, and at most about 60 bytes of it.
TEST(ToolMessages, EchoedInputIsEscapedAndCut) {
    const std::string prefix = "datelib add: line 1: \"";
    const EchoCase cases[] = {
        {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07\": not a date in any accepted form, at byte 0\n"},
        {std::string("ab\0cd", 5), "ab\\x00cd\": no weekday has this name, at byte 0\n"},
        {"\xc2\x9b"
         "2J \xff\xc3 caf\xc3\xa9 \xe2\x82\xac",
         "\\xc2\\x9b2J \\xff\\xc3 caf\xc3\xa9 \xe2\x82\xac\": not a date in any accepted form, at "
         "byte 0\n"},
        {"x" + std::string(100, 'y'),
         "x" + std::string(59, 'y') + "...\": no weekday has this name, at byte 0\n"},
        // A line longer than the reader's buffer is not read, nor held whole.
        {std::string(1 << 20, '7'),
         std::string(60, '7') + "...\": the line is too long to be a date\n"},
    };
    for (const EchoCase& c : cases) {
        TestSystem system;
        system.line = c.line + "\n2024-01-01\n";
        system.repeat = 1;
        EXPECT_EQ(runTool(system, {"add", "+1d"}), 1);
        EXPECT_EQ(system.out, "2024-01-02\n");  // the next line is still read
        EXPECT_EQ(system.err, prefix + c.err);
    }
}

// On a terminal, a command that waits for standard input says so.
TEST(ToolMessages, WaitingOnATerminalIsSaid) {
    TestSystem system;
    system.terminal = true;
    system.repeat = 1;
    EXPECT_EQ(runTool(system, {"convert", "--to", "jdn"}), 0);
    EXPECT_EQ(system.out, "2460311\n");
    EXPECT_EQ(system.err,
              "datelib convert: reading dates from standard input, one a line (end with "
              "Ctrl-D)\n");
}

struct ReuseCase {
    std::vector<std::string> args;
    std::string input;  // standard input
};

// A parser built once answers every command line as a fresh one does, whatever ran before:
// each pair sets options (a calendar, a year start, a pattern, flags, --on-error, a JSON
// switch) that the next line leaves out, and refused lines and --help leave nothing behind.
// The lines run in order on one parser, then in reverse order on the same parser.
TEST(ToolReuse, EveryRunStartsFromTheDefaults) {
    const ReuseCase cases[] = {
        {{"convert", "--in", "julian", "--year-start", "3-25", "-f", "%F", "2/11/1731"}, ""},
        {{"convert", "2/11/1731"}, ""},
        {{"convert", "-i", "%d.%m.%Y", "--to", "jdn", "--ignore-time"}, "13.07.1991 10:00\n"},
        {{"convert", "--to", "jdn"}, "13.07.1991 10:00\n"},
        {{"add", "--clamp", "1/31/2000", "+1m"}, ""},
        {{"add", "1/31/2000", "+1m"}, ""},
        {{"add", "-S", "--to", "jdn", "+1d"}, "on 7/13/1991, then\n"},
        {{"add", "--to", "iso", "+1d"}, "on 7/13/1991, then\n"},
        {{"diff", "--months", "--json", "1/1/2000", "3/15/2001"}, ""},
        {{"diff", "1/1/2000", "3/15/2001"}, ""},
        {{"seq", "--clamp", "1/31/2000", "5/31/2000", "+1m", "--abbreviate", "-f", "full"}, ""},
        {{"seq", "1/31/2000", "5/31/2000", "+1m"}, ""},
        {{"easter", "--julian", "--on-error=keep", "--suppress-century", "-f", "mdy"},
         "2024\nnope\n"},
        {{"easter"}, "2024\nnope\n"},
        {{"cal", "-3", "-M", "-w", "-j", "--in", "GB", "9", "1752"}, ""},
        {{"cal", "9", "1752"}, ""},
        {{"edtf", "--json", "--on-error=blank", "1985-04-12?", "19xx"}, ""},
        {{"edtf", "1985-04-12?", "19xx"}, ""},
        {{"diff", "--weeks", "--months", "1/1/2000", "2/1/2000"}, ""},
        {{"add", "--help"}, ""},
        {{"add", "--nosuch", "1/1/2000", "+1d"}, ""},
        {{"nosuch"}, ""},
        {{"completion", "fish"}, ""},
        {{"convert", "--in", "nowhere", "1/1/2000"}, ""},
    };
    datelib::cli::Tool tool;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::size(cases); ++i) order.push_back(i);
    for (std::size_t i = std::size(cases); i-- > 0;) order.push_back(i);
    for (const std::size_t i : order) {
        const ReuseCase& c = cases[i];
        SCOPED_TRACE(testing::PrintToString(c.args));
        TestSystem fresh, reused;
        fresh.line = reused.line = c.input.empty() ? "\n" : c.input;
        fresh.repeat = reused.repeat = c.input.empty() ? 0 : 1;
        const int status = runTool(fresh, c.args);
        EXPECT_EQ(runTool(reused, c.args, &tool), status);
        EXPECT_EQ(reused.out, fresh.out);
        EXPECT_EQ(reused.err, fresh.err);
    }
}

}  // namespace
