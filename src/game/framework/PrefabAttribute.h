#pragma once

#include <string_view>

#include "game/framework/Prelude.h"

namespace game {

/// Names the template that a singleton or a factory's component is made from. A class carries it as
/// `static constexpr PrefabAttribute Prefab{"Path"};`, and an empty name stands for the class's own.
struct PrefabAttribute {
    std::string_view Name;
};

/// `T`'s attribute, or null.
template <class T>
const PrefabAttribute* PrefabOf() {
    if constexpr (requires { T::Prefab.Name; }) {
        return &T::Prefab;
    } else {
        return nullptr;
    }
}

/// A copy of the attribute's template; null after a logged failure.
Object* InstantiatePrefab(const PrefabAttribute& prefab, std::string_view defaultName);

}  // namespace game
