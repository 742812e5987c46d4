#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Memory for the scene's objects and components, apart from everything else that is allocated.
///
/// Every frame the systems walk hundreds of objects and components. From the general heap they lie among strings,
/// lists and the frame's passing allocations, spread over many more pages and cache lines than the things read. Here
/// each size of thing has blocks of its own, in whole cache lines, carved in order from slabs that lie in a few large
/// pages where the system gives them, and a block given back is the next one handed out, so those made together lie
/// together. Memory is kept for reuse, never given back, so a scene made again takes what the last one gave.
///
/// Main thread only. A build with the address sanitizer takes each block from the heap, so that a use after freeing
/// is still caught.
class SceneMemory {
public:
    /// Aligned to a cache line.
    static void* Take(std::size_t size);
    /// `size` is what was asked of `Take`.
    static void Give(void* block, std::size_t size);
};

/// A base that puts whatever derives from it in the scene's memory, alignment and all: blocks are cache lines, and
/// nothing in the scene asks for more.
struct InSceneMemory {
    static void* operator new(std::size_t size) { return SceneMemory::Take(size); }
    static void* operator new(std::size_t size, std::align_val_t /*alignment*/) { return SceneMemory::Take(size); }
    static void operator delete(void* block, std::size_t size) { SceneMemory::Give(block, size); }
    static void operator delete(void* block, std::size_t size, std::align_val_t /*alignment*/) {
        SceneMemory::Give(block, size);
    }
};

/// For the lists that the scene's objects hold, and that the frame reads with them.
template <class T>
struct SceneAllocator {
    using value_type = T;

    SceneAllocator() = default;
    template <class U>
    SceneAllocator(const SceneAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(SceneMemory::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { SceneMemory::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const SceneAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace engine
