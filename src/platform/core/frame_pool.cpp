/*
 * Hands out blocks from per-size free lists, each class one kGranule step wider than the last.
 * Allocate pops a list's head, carving a new chunk when the list is empty, and Release pushes the
 * block back. Chunks are freed only when the pool is destroyed; larger sizes go straight to
 * operator new and delete.
 */
#include "platform/core/frame_pool.h"

#include <new>
#include <vector>

namespace bus::frame_pool {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // pooled up to 4 KiB; larger frames go to the heap
constexpr std::size_t kChunkBlocks = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* heads[kClasses] = {};
    std::vector<void*> chunks;
    std::size_t live = 0;
    ~Pool() {
        for (void* c : chunks) ::operator delete(c);
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

void* Allocate(std::size_t size) {
    Pool& pool = ThePool();
    // Rounds up to whole granules: 100 bytes gives class 2, a 128-byte block.
    std::size_t cls = (size + kGranule - 1) / kGranule;
    ++pool.live;
    if (cls >= kClasses) return ::operator new(size);
    if (!pool.heads[cls]) {
        std::size_t blockSize = cls * kGranule;
        char* chunk = static_cast<char*>(::operator new(blockSize * kChunkBlocks));
        pool.chunks.push_back(chunk);
        for (std::size_t i = 0; i < kChunkBlocks; ++i) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
            b->next = pool.heads[cls];
            pool.heads[cls] = b;
        }
    }
    FreeBlock* b = pool.heads[cls];
    pool.heads[cls] = b->next;
    return b;
}

void Release(void* p, std::size_t size) {
    Pool& pool = ThePool();
    --pool.live;
    // size must round to the class Allocate used, or the block joins a list of another block size.
    std::size_t cls = (size + kGranule - 1) / kGranule;
    if (cls >= kClasses) { ::operator delete(p); return; }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = pool.heads[cls];
    pool.heads[cls] = b;
}

std::size_t LiveBlocks() { return ThePool().live; }

}  // namespace bus::frame_pool
