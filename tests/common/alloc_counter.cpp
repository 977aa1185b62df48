#include "common/alloc_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

// GCC pairs the replacement new with free() and warns; the pair is ours and matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Per thread: a steady frame is the game thread's, and a worker of the session (a services
// check, a content load) may allocate at any moment without that being the frame's doing.
thread_local long tAllocations = 0;
std::vector<int>* volatile gSink = nullptr;
}  // namespace

// Every form is replaced, nothrow and aligned ones included, so each allocation is counted and
// every pointer is freed by the allocator that made it (AddressSanitizer checks that pairing).
namespace {
void* Allocate(std::size_t n, std::size_t alignment) {
    ++tAllocations;
    if (n == 0) n = 1;
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(n);
    return posix_memalign(&p, alignment, n) == 0 ? p : nullptr;
}
void* AllocateOrThrow(std::size_t n, std::size_t alignment) {
    if (void* p = Allocate(n, alignment)) return p;
    throw std::bad_alloc();
}
constexpr std::size_t kPlain = alignof(std::max_align_t);
std::size_t Of(std::align_val_t a) { return static_cast<std::size_t>(a); }
}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n, kPlain); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n, kPlain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, Of(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, Of(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n, Of(a)); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Allocate(n, Of(a)); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace bus::test {

long AllocationCount() { return tAllocations; }

bool CounterWorks() {
    const long before = AllocationCount();
    gSink = new std::vector<int>(8);
    delete gSink;
    return AllocationCount() > before;
}

}  // namespace bus::test
