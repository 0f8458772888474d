// Free-memory figures on Linux: glibc's allocator statistics and the kernel's memory accounting.
// Nothing here allocates, so taking a figure never moves the figure itself.
#include "memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace showcase {
namespace {

template <typename T>
T saturate(unsigned long long v) noexcept {
    constexpr auto top = std::numeric_limits<T>::max();
    return v > top ? top : static_cast<T>(v);
}

// Reads a small /proc file into `buf` with plain system calls (stdio would allocate a buffer on
// the very heap being measured). Returns the text length, 0 when the file cannot be read.
std::size_t readProcFile(const char* path, char* buf, std::size_t size) noexcept {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::size_t len = 0;
    while (len + 1 < size) {
        const ssize_t n = ::read(fd, buf + len, size - 1 - len);
        if (n <= 0) break;
        len += static_cast<std::size_t>(n);
    }
    ::close(fd);
    buf[len] = '\0';
    return len;
}

// The value of one "Name:   1234 kB" line of /proc/meminfo, in bytes; 0 when absent.
unsigned long long meminfoBytes(const char* text, const char* name) noexcept {
    const char* line = std::strstr(text, name);
    if (line == nullptr) return 0;
    return std::strtoull(line + std::strlen(name), nullptr, 10) * 1024ULL;
}

// Bytes of address space the process has mapped now: the first field of /proc/self/statm.
unsigned long long mappedBytes() noexcept {
    char buf[128];
    if (readProcFile("/proc/self/statm", buf, sizeof buf) == 0) return 0;
    const auto page = static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
    return std::strtoull(buf, nullptr, 10) * page;
}

}  // namespace

std::uint16_t freeHeapBytes() noexcept {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // fordblks counts every free chunk of the main arena and its top chunk.
    return saturate<std::uint16_t>(::mallinfo2().fordblks);
#elif defined(__GLIBC__)
    return saturate<std::uint16_t>(static_cast<unsigned>(::mallinfo().fordblks));
#else
    // No allocator statistics to read on this platform.
    return 0;
#endif
}

std::uint32_t freeLargeBytes() noexcept {
    char text[4096];
    unsigned long long avail = 0;
    if (readProcFile("/proc/meminfo", text, sizeof text) != 0) {
        avail = meminfoBytes(text, "MemAvailable:");
    } else {
        avail = static_cast<unsigned long long>(::sysconf(_SC_AVPHYS_PAGES)) *
                static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
    }
    // A limit on the address space leaves only its headroom for new mappings.
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const unsigned long long used = mappedBytes();
        const unsigned long long room = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
        if (room < avail) avail = room;
    }
    return saturate<std::uint32_t>(avail);
}

}  // namespace showcase
