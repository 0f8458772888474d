// A readable page followed by one that may not be read at all: a text placed so that it ends
// where the second page begins makes any read past its end fault and end the test binary.
#ifndef DATELIB_TESTS_GUARD_PAGE_H
#define DATELIB_TESTS_GUARD_PAGE_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace datelib::testing {

class GuardPage {
  public:
    GuardPage() {
        const long page = sysconf(_SC_PAGESIZE);
        if (page <= 0) throw std::runtime_error("no page size");
        page_ = static_cast<std::size_t>(page);
        void* mapping =
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) throw std::runtime_error("mmap failed");
        base_ = static_cast<char*>(mapping);
        if (mprotect(base_ + page_, page_, PROT_NONE) != 0) throw std::runtime_error("mprotect");
    }
    ~GuardPage() { munmap(base_, 2 * page_); }
    GuardPage(const GuardPage&) = delete;
    GuardPage& operator=(const GuardPage&) = delete;

    // The first byte that may not be read.
    char* end() const noexcept { return base_ + page_; }

    // A copy of `text` whose last byte is the last readable one, as a view (no terminator).
    std::string_view place(std::string_view text) const {
        if (text.size() > page_) throw std::length_error("text longer than a page");
        char* start = end() - text.size();
        if (!text.empty()) std::memcpy(start, text.data(), text.size());
        return std::string_view(start, text.size());
    }

    // A copy of `text` with its terminator as the last readable byte.
    const char* placeTerminated(std::string_view text) const {
        char* start = end() - text.size() - 1;
        std::memcpy(start, text.data(), text.size());
        start[text.size()] = 0;
        return start;
    }

  private:
    std::size_t page_ = 0;
    char* base_ = nullptr;
};

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_GUARD_PAGE_H
