#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/SceneMemory.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

/// The counters behind every `Ref`. They are reused but never freed, so a stale `Ref` can always read its own. Every
/// use of a `Ref` reads one, so they lie in the scene's memory, with what the `Ref`s point at.
struct Generations {
    std::deque<std::uint32_t, SceneAllocator<std::uint32_t>> counters;
    std::vector<std::uint32_t*> unused;
};

Generations& AllGenerations() {
    static Generations generations;
    return generations;
}

}  // namespace

Tracked::Tracked() {
    Generations& all = AllGenerations();
    if (all.unused.empty()) {
        _generation = &all.counters.emplace_back();
    } else {
        _generation = all.unused.back();
        all.unused.pop_back();
    }
}

Tracked::~Tracked() {
    ExpireRefs();
    AllGenerations().unused.push_back(_generation);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();
    throw std::runtime_error("The " + name + " is missing or destroyed");
}

}  // namespace engine
