// The allocation counter: operator new replaced for the whole program, or, under
// ThreadSanitizer, whose runtime defines operator new itself, its allocator's hook, which sees
// every malloc as well.
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<unsigned long> allocationCount{0};
}  // namespace

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DATELIB_TEST_TSAN 1
#endif
#endif

#if defined(DATELIB_TEST_TSAN)
#include <sanitizer/allocator_interface.h>
namespace {
void countMalloc(const volatile void*, std::size_t) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
}
void ignoreFree(const volatile void*) {}
const int mallocHooks = __sanitizer_install_malloc_and_free_hooks(countMalloc, ignoreFree);
}  // namespace
#else
namespace {
void* counted(std::size_t n) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace datelib::testing {

unsigned long allocations() noexcept { return allocationCount.load(); }

namespace {
// Where the probe's text goes, so that the compiler cannot leave its allocation out.
const char* volatile probeSink = nullptr;
}  // namespace

bool countsAllocations() {
    const unsigned long before = allocations();
    auto* text = new std::string(64, 'x');
    probeSink = text->data();
    delete text;
    return allocations() > before;
}

}  // namespace datelib::testing
