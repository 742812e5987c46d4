/*
 * Keeps a singleton type to one live component, and finds or makes the object to hold it. Doomed
 * objects can still turn up in a search, so the checks here tell them from live ones.
 */
#include "game/framework/Singleton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace game {

// A rival has exactly the same type, so a derived class does not count. The caller is the one to
// give way: its whole object is destroyed, and it gets false.
bool SingletonBase::EnsureOneCopy(bool dontdestroy) {
    const auto isRival = [this](const SingletonBase* other) {
        return other != this && typeid(*other) == typeid(*this) && !other->Owner().IsDoomed();
    };
    if (std::ranges::any_of(World::Current().FindAll<SingletonBase>(), isRival)) {
        Owner().Destroy();
        return false;
    }
    if (dontdestroy) Owner().SurviveSceneLoads();
    return true;
}

std::vector<SingletonBase*> SingletonBase::FindLive(Matcher matches) {
    std::vector<SingletonBase*> found = World::Current().FindAll<SingletonBase>();
    std::erase_if(found, [&](const SingletonBase* candidate) { return !matches(*candidate); });
    const auto isDoomed = [](const SingletonBase* candidate) { return candidate->Owner().IsDoomed(); };
    // Doomed ones are dropped only when a live one remains; otherwise they are what is returned.
    if (!std::ranges::all_of(found, isDoomed)) std::erase_if(found, isDoomed);
    return found;
}

void SingletonBase::ThrowTooMany(const std::type_info& type, std::size_t count) {
    const std::string name = ShortTypeName(type);
    Log::Error("Singleton: there are {} of {}", count, name);
    throw std::runtime_error(fmt::format("Too many ({}) prefab singletons of type: {}", count, name));
}

Object& SingletonBase::FindOrMakeObject(const std::type_info& type, const PrefabAttribute* prefab) {
    const std::string name = FullTypeName(type);
    // An object already in the scene is reused first, by its plain name and then with the suffix
    // of a copy; the template comes next, and an empty object last.
    for (const std::string& candidate : {name, name + "(Clone)"}) {
        const std::vector<Object*> named = World::Current().FindByTail(candidate);
        if (!named.empty()) return *named.front();
    }
    Object* copy = prefab ? InstantiatePrefab(*prefab, name) : nullptr;
    return copy ? *copy : Object::Create(name);
}

void SingletonBase::LogCheck(const std::type_info& type, std::string_view message) {
    Log::Info("[CHK]: {}: {}", FullTypeName(type), message);
}

}  // namespace game
