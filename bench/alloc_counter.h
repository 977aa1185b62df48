// Counts heap allocations in a benchmark program, to show that a steady frame makes none.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// GCC pairs the inlined replacement new with free() and warns; the pair is ours and matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_alloc {
inline std::atomic<long> count{0};
}

// Replaces the global allocator for the whole program that includes this header (once).
void* operator new(std::size_t n) {
    bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
