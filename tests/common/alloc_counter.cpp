#include "common/alloc_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

// GCC pairs the replacement new with free() and warns; the pair is ours and matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> gAllocations{0};
std::vector<int>* volatile gSink = nullptr;
}  // namespace

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bus::test {

long AllocationCount() { return gAllocations.load(); }

bool CounterWorks() {
    const long before = AllocationCount();
    gSink = new std::vector<int>(8);
    delete gSink;
    return AllocationCount() > before;
}

}  // namespace bus::test
