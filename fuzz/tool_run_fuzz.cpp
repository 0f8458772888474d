// The datelib tool in process: Tool::run() on command lines built from the input (a subcommand,
// then options and values from the tool's own vocabulary or any bytes) with the rest of the input
// as standard input, on a system of the fuzzer's own whose writes fail after a megabyte (so that a
// long listing stops at its first failed write). Checks: run() returns 0, 1 or 2, says why on
// standard error when it refuses the command line (2), and leaves the sanitizers nothing to
// report.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "check.h"
#include "system.h"
#include "tool.h"

namespace {

class FuzzSystem final : public datelib::cli::System {
  public:
    explicit FuzzSystem(std::string input) : input_(std::move(input)) {}

    long read(int fd, char* data, std::size_t size) override {
        if (fd != 0) return errno = EBADF, -1;
        const std::size_t n = std::min(size, input_.size() - at_);
        std::memcpy(data, input_.data() + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    long write(int fd, const char* data, std::size_t size) override {
        (void)data;
        if (fd == 2) {
            errors_ += size;
            return static_cast<long>(size);
        }
        if (written_ + size > (std::size_t{1} << 20)) return errno = ENOSPC, -1;
        written_ += size;
        return static_cast<long>(size);
    }
    bool isTerminal(int) override { return false; }

    std::size_t errors() const { return errors_; }

  private:
    std::string input_;
    std::size_t at_ = 0, written_ = 0, errors_ = 0;
};

// The words the tool knows, so that most command lines reach its work.
constexpr std::array<const char*, 48> kWords = {"cal",
                                                "convert",
                                                "add",
                                                "diff",
                                                "seq",
                                                "easter",
                                                "today",
                                                "--help",
                                                "--version",
                                                "--in",
                                                "--year-start",
                                                "--to",
                                                "--json",
                                                "--format",
                                                "--clamp",
                                                "--months",
                                                "--years",
                                                "--weeks",
                                                "--days",
                                                "--region",
                                                "--julian",
                                                "--abbreviate",
                                                "--suppress-century",
                                                "-",
                                                "GB",
                                                "julian",
                                                "gregorian",
                                                "RU",
                                                "3-25",
                                                "12-25",
                                                "iso,julian",
                                                "iso-week",
                                                "jdn",
                                                "full",
                                                "1991-07-13",
                                                "7/13/1991",
                                                "jdn:1",
                                                "jdn:13689325",
                                                "today",
                                                "+1d",
                                                "-1m",
                                                "+1y",
                                                "2/29/1700",
                                                "1/1/1 BC",
                                                "12/31/32767",
                                                "+10000-01-01",
                                                "9 1752",
                                                "--orthodox"};

// A command line of the tool's words and any bytes.
void commandLine(FuzzedDataProvider& p, std::vector<std::string>& args) {
    args.assign({"datelib"});
    const std::size_t n = p.ConsumeIntegralInRange<std::size_t>(0, 8);
    for (std::size_t i = 0; i < n; ++i)
        args.push_back(p.ConsumeIntegralInRange(0, 3) != 0
                           ? kWords[p.ConsumeIntegralInRange<std::size_t>(0, kWords.size() - 1)]
                           : p.ConsumeRandomLengthString(24));
}

}  // namespace

// The command-line parser allocates much; a shallow stack for each allocation keeps the runs
// fast, and a report still names the allocating function.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=3:quarantine_size_mb=64";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider p(data, size);
    std::vector<std::string> args;
    commandLine(p, args);
    FuzzSystem system(p.ConsumeRemainingBytesAsString());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // One parser for the whole process: building it is most of what a fresh run() costs, and
    // each run starts from the options' defaults all the same.
    static datelib::cli::Tool tool;
    const int status = tool.run(static_cast<int>(args.size()), argv.data(), system);
    FUZZ_CHECK(status >= 0 && status <= 2);
    // A command line refused says why (a refused value may be reported in the output instead,
    // as edtf --json reports it).
    if (status == 2) FUZZ_CHECK(system.errors() != 0);
    return 0;
}
