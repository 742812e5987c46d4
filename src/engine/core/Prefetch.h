#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Starts bringing into the cache every line that those bytes touch, the last one included, for a loop that would
/// otherwise wait on memory at each of many scattered records. `ForWriting` when the visit will write them.
template <bool ForWriting = false>
inline void PrefetchBytes(const void* start, std::size_t size) {
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    for (std::uintptr_t line = from & ~std::uintptr_t{63}; line < from + size; line += 64) {
        __builtin_prefetch(reinterpret_cast<const void*>(line), ForWriting ? 1 : 0);
    }
}

}  // namespace engine
