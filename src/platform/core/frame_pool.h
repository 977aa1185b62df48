// Free-list pool for coroutine frames: repeating sequences start a fresh copy every step, and a
// steady frame must not touch the heap. Main thread only.
#pragma once
#include <cstddef>

namespace bus::frame_pool {

void* Allocate(std::size_t size);
void Release(void* p, std::size_t size);
std::size_t LiveBlocks();  // for tests and benchmarks

}  // namespace bus::frame_pool
