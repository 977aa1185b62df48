// Counts the calling thread's heap allocations, so steady-frame tests can show there are none.
// The counter (alloc_counter.cpp) replaces the global operator new for the whole test binary.
#pragma once

namespace bus::test {

long AllocationCount();

// False when the replacement is not the one in use (then the tests that rely on it skip).
bool CounterWorks();

template <class F>
long AllocationsDuring(F&& f) {
    const long before = AllocationCount();
    f();
    return AllocationCount() - before;
}

}  // namespace bus::test
