// The showcase's platform layer: two free-memory figures of this process, read from the system.
#ifndef DATELIB_SHOWCASE_MEMORY_H
#define DATELIB_SHOWCASE_MEMORY_H

#include <cstdint>

namespace showcase {

// Free bytes of the heap that small allocations (new, malloc) are carved from: the free chunks
// of the allocator's main arena, the untouched top of the arena included, since the next small
// allocation is served from it without asking the system. Saturates at 65535.
std::uint16_t freeHeapBytes() noexcept;

// Free bytes of the memory beyond that heap, from which the allocator maps large blocks: the
// system's available physical memory, cut to what the address-space limit still lets this
// process map. Saturates at 4294967295.
std::uint32_t freeLargeBytes() noexcept;

}  // namespace showcase

#endif  // DATELIB_SHOWCASE_MEMORY_H
