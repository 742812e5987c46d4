#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Launch.h"
#include "engine/scene/Component.h"
#include "game/framework/PrefabAttribute.h"

namespace game {

/// The part of `Singleton` that does not depend on its type.
class SingletonBase : public Component {
public:
    /// Destroys this one's object and answers false when another of its type lives. Otherwise `dontdestroy` makes it
    /// survive scene loads.
    bool EnsureOneCopy(bool dontdestroy);

protected:
    using Matcher = bool (*)(const Component&);

    /// The matching components on active objects, less those about to be destroyed while another remains.
    static std::vector<SingletonBase*> FindLive(Matcher matches);
    [[noreturn]] static void ThrowTooMany(const std::type_info& type, std::size_t count);
    static Object& FindOrMakeObject(const std::type_info& type, const PrefabAttribute* prefab);
    static void LogCheck(const std::type_info& type, std::string_view message);
};

/// Base of a controller of which the loaded scenes hold one. It goes with its scene, and the next scene has its own.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Finds it in the scenes, or else makes it: from `T::Prefab` if there is one, or on an empty object. Throws when
    /// the search finds several, or when it would have to be made while the scene is going away.
    static T& Instance() {
        T* cached = Cache().Get();
        return cached ? *cached : FindOrCreate();
    }

    /// Whether `Instance` is known already. Never searches or creates.
    static bool IsAwake() { return static_cast<bool>(Cache()); }

    /// The instance, with its object switched on.
    static T& Activate() {
        T& instance = Instance();
        instance.Owner().SetActive(true);
        return instance;
    }

    static void DLog(std::string_view message) { LogCheck(typeid(T), message); }

protected:
    /// For one that hides its object, where no search would find it.
    void BecomeInstance() { Cache() = static_cast<T*>(this); }

    void OnApplicationQuit() override { Cache() = nullptr; }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Cache() { return PerLaunch<Slot>().instance; }

    static T& FindOrCreate() {
        const std::vector<SingletonBase*> found =
            FindLive([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        if (!found.empty()) {
            Cache() = static_cast<T*>(found.front());
            if (found.size() > 1) ThrowTooMany(typeid(T), found.size());
        } else {
            Object& object = FindOrMakeObject(typeid(T), PrefabOf<T>());
            T* component = object.Get<T>();
            Cache() = component ? component : &object.Add<T>();
        }
        return *Cache();
    }
};

}  // namespace game
