#include "engine/core/SceneMemory.h"

#include <array>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr std::size_t Line = 64;
/// Blocks of 1 to this many lines come from slabs; anything larger, which is rare, from the heap.
constexpr std::size_t MostLines = 32;
constexpr std::size_t SlabBytes = 64 * 1024;
/// Slabs are cut from regions of this size, in large pages where the system gives them: with small pages nearly every
/// object that a frame visits costs a lookup of its page as well.
constexpr std::size_t RegionBytes = 2 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool FromSlabs = false;
#else
constexpr bool FromSlabs = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

/// The blocks of one size.
struct Size {
    FreeBlock* free = nullptr;  ///< Given back, the latest first.
    std::byte* slab = nullptr;  ///< What is left of the latest slab.
    std::size_t left = 0;
};

/// Never freed: objects may be destroyed as the process ends, after every static.
std::array<Size, MostLines>& Sizes() {
    static auto* const sizes = new std::array<Size, MostLines>();
    return *sizes;
}

/// A region aligned to its size, so that it can lie in one large page.
std::byte* NewRegion() {
#if defined(__linux__)
    // Twice the size is mapped, and what lies outside the aligned region within it is given back.
    void* const mapped = mmap(nullptr, 2 * RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + RegionBytes - 1) & ~(std::uintptr_t{RegionBytes} - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + 2 * RegionBytes; end > aligned + RegionBytes) {
        munmap(reinterpret_cast<void*>(aligned + RegionBytes), end - aligned - RegionBytes);
    }
    auto* const region = reinterpret_cast<std::byte*>(aligned);
    madvise(region, RegionBytes, MADV_HUGEPAGE);  // Only advice: small pages serve as well, if more slowly.
    return region;
#else
    return static_cast<std::byte*>(::operator new (RegionBytes, std::align_val_t{Line}));
#endif
}

std::byte* NewSlab() {
    static std::byte* region = nullptr;
    static std::size_t left = 0;
    if (left < SlabBytes) {
        region = NewRegion();
        left = RegionBytes;
    }
    std::byte* const slab = region;
    region += SlabBytes;
    left -= SlabBytes;
    return slab;
}

std::size_t LinesOf(std::size_t size) {
    return (size + Line - 1) / Line;
}

}  // namespace

void* SceneMemory::Take(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    if (!FromSlabs || lines == 0 || lines > MostLines) return ::operator new (size, std::align_val_t{Line});
    Size& blocks = Sizes()[lines - 1];
    if (FreeBlock* block = blocks.free) {
        blocks.free = block->next;
        return block;
    }
    const std::size_t bytes = lines * Line;
    if (blocks.left < bytes) {
        // The rest of the old slab, less than a block, is left unused.
        blocks.slab = NewSlab();
        blocks.left = SlabBytes;
    }
    void* const block = blocks.slab;
    blocks.slab += bytes;
    blocks.left -= bytes;
    return block;
}

void SceneMemory::Give(void* block, std::size_t size) {
    if (!block) return;
    const std::size_t lines = LinesOf(size);
    if (!FromSlabs || lines == 0 || lines > MostLines) return ::operator delete (block, std::align_val_t{Line});
    Size& blocks = Sizes()[lines - 1];
    blocks.free = ::new (block) FreeBlock{blocks.free};
}

}  // namespace engine
