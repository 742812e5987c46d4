/*
 * Copies a template found by name, and turns a failure into a log entry and null, on which callers
 * make an empty object.
 */
#include "game/framework/PrefabAttribute.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace game {

Object* InstantiatePrefab(const PrefabAttribute& prefab, std::string_view defaultName) {
    const std::string_view path = prefab.Name.empty() ? defaultName : prefab.Name;
    try {
        const auto loaded = Template<>::Load(path);
        // Thrown so that a missing template takes the same logged way out as a failed copy.
        if (!loaded) throw std::runtime_error(fmt::format("There is no template {}", path));
        return &loaded.Instantiate();
    } catch (const std::exception& failure) {
        Log::Error("could not instantiate prefab even though prefab attribute was set: {}\n{}", failure.what(),
                   fmt::join(CallFrame::Trace(), "\n"));
        return nullptr;
    }
}

}  // namespace game
