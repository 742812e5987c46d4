#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneMemory.h"

namespace engine {
namespace {

TEST(SceneMemory, BlocksAreWholeLinesApartAndAGivenBackBlockIsTheNextTaken) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{64}, std::size_t{65}, std::size_t{200},
                                   std::size_t{2048}, std::size_t{2049}, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
        std::vector<void*> blocks;
        // More than one slab holds, for the small ones.
        for (int count = 0; count < 600; ++count) {
            void* block = SceneMemory::Take(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
            std::memset(block, 0xAB, size);
            blocks.push_back(block);
            spans.emplace_back(reinterpret_cast<std::uintptr_t>(block), reinterpret_cast<std::uintptr_t>(block) + size);
        }
        std::ranges::sort(spans);
        for (std::size_t index = 1; index < spans.size(); ++index)
            ASSERT_LE(spans[index - 1].second, spans[index].first);

            // What one scene gives back, the next takes, so memory stays level however often scenes are made again. The
            // address sanitizer holds back what is freed, to catch a use after it.
#if !defined(__SANITIZE_ADDRESS__)
        if (size <= 2048) {
            for (void* block : blocks) SceneMemory::Give(block, size);
            std::vector<void*> again;
            for (std::size_t count = 0; count < blocks.size(); ++count) again.push_back(SceneMemory::Take(size));
            std::ranges::sort(blocks);
            std::ranges::sort(again);
            EXPECT_EQ(again, blocks);
            blocks = again;
        }
#endif
        for (void* block : blocks) SceneMemory::Give(block, size);
    }
}

}  // namespace
}  // namespace engine
