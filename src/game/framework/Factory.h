#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "game/framework/PrefabAttribute.h"

namespace game {

/// Makes components of one type, each on an object of its own.
template <class T>
class Factory {
public:
    /// A copy of `T::Prefab`, which is loaded once; without one, or when that fails, an empty object with a new `T`.
    /// Null when the template's root has no `T`.
    static T* Instantiate() {
        const std::string name = ShortTypeName(typeid(T));
        const PrefabAttribute* prefab = PrefabOf<T>();
        Object* copy = prefab ? InstantiatePrefab(*prefab, name) : nullptr;
        return copy ? copy->Get<T>() : &Object::Create(name).Add<T>();
    }
};

}  // namespace game
