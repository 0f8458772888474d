// Every allocation of the program that links allocation_counter.cpp is counted, so that a test
// can show an operation allocates nothing. The counter only watches: every request is served by
// malloc as usual.
#ifndef DATELIB_TESTS_SUPPORT_ALLOCATION_COUNTER_H
#define DATELIB_TESTS_SUPPORT_ALLOCATION_COUNTER_H

namespace datelib::testing {

// Allocations so far, by any thread.
unsigned long allocations() noexcept;

// Whether the counter sees an allocation at all: a zero it reports means something only then.
// Its probe allocates under every standard library (a text longer than any short-string buffer,
// and the string object itself on the heap).
bool countsAllocations();

}  // namespace datelib::testing

#endif  // DATELIB_TESTS_SUPPORT_ALLOCATION_COUNTER_H
