// What every fuzzer checks with: a check that aborts (libFuzzer keeps the input that made it),
// and the rule that every text of the library lies in cbuf.
#ifndef DATELIB_FUZZ_CHECK_H
#define DATELIB_FUZZ_CHECK_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <datelib/date.h>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace datelib::testing {

// The length of a text of the library, which must lie in cbuf: terminated inside it, at most 39
// characters.
inline std::size_t terminatedLength(const char* text) {
    const char* const buf = Date::cbuf;
    if (text != buf) std::abort();
    for (std::size_t i = 0; i < sizeof Date::cbuf; ++i)
        if (buf[i] == 0) return i;
    std::abort();
}

}  // namespace datelib::testing

#endif  // DATELIB_FUZZ_CHECK_H
