#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneMemory.h"

namespace engine {

class Collider;
class Component;
struct Kind;

/// A kind of component that no other kind can derive from.
template <class T>
concept IsSealedKind = std::is_final_v<T> && requires(Component* component) {
    static_cast<T*>(component);
};

/// Whether a search also looks at objects that are switched off.
enum class Include { Active, Inactive };

/// A named node of the scene, with a transform, components and children. The world owns it; hold it by `Ref`.
/// From memory kept for the scene, where those made together lie together.
class alignas(64) Object final : public Tracked, public CallOwner, public InSceneMemory {
public:
    /// Makes an empty, active object. Throws when its parent, or without one the scene, is going away.
    static Object& Create(std::string name, Object* parent = nullptr);

    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }

    /// "/Root/Panel/Button".
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    // The tree.

    /// Null for a root.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

    /// Valid until a child is added, moved or freed.
    std::span<const std::unique_ptr<Object>> Children() const { return _children; }

    /// Makes it the last child of `parent`, or a root. Its local transform is kept, so it moves with the new parent.
    void SetParent(Object* parent);

    /// The same, but it stays where it is in the world.
    void SetParentInPlace(Object* parent);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a path of child names such as "Body/Head", active or not.
    Object* Find(std::string_view path) const;

    /// The descendants whose paths end in `tail`, in scene order.
    std::vector<Object*> FindByTail(std::string_view tail, Include include) const;

    bool IsWithin(const Object& ancestor) const;

    // Life.

    /// Whether it and all its parents are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);

    /// Whether its destruction is due in this frame or under way.
    bool IsDoomed() const;

    /// Makes it a root that scene loads leave alone.
    void SurviveSceneLoads();

    // The transform. Names without "Local" are in the world's space, which for a screen canvas is pixels.

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    /// The product of its own scale and its parents'.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    /// An axis scaled to nothing gives 0 along it.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Local space to world space.
    const Mat4& Matrix() const {
        if (_moved) UpdateMatrix();
        return _matrix;
    }

    // Components. `T` may be any base class or interface.

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Adds a component, lets `configure` set it up, and then creates it if the object is active.
    template <std::derived_from<Component> T>
    T& Add(const std::function<void(T&)>& configure = {}) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        if (configure) configure(component);
        Wake(component);
        return component;
    }

    /// Its first `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if constexpr (IsSealedKind<T>) {
                // Nothing derives from a final kind, so a component is one just when that is its very type: a
                // comparison of two types, where a cast would search the component's ancestry.
                if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }

    /// The nearest `T` on it or above it.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return _parent ? _parent->GetInParents<T>() : nullptr;
    }

    /// The first `T` on it or below it, in scene order. `Include::Active` skips children that are switched off.
    template <class T>
    T* GetInChildren(Include include = Include::Active) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children) {
            if (include == Include::Active && !child->_activeSelf) continue;
            if (T* found = child->GetInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
        std::vector<T*> found;
        AppendAll(found, include);
        return found;
    }

    // For the engine's systems: each calls the hook of that name on the running components.

    void SendContactEnter(Collider& other);
    void SendContactExit(Collider& other);
    void SendAnimationEvent(std::string_view name);

private:
    friend class Builder;
    friend class Component;
    friend class World;

    explicit Object(std::string name);

    /// Links a new child in without running any hook.
    Object& NewChild(std::string name);
    /// `kind` is the component's own where the caller has it at hand; otherwise it is looked up by type.
    Component& Attach(std::unique_ptr<Component> component, const Kind* kind = nullptr);
    static void Wake(Component& component);
    void MoveUnder(Object& parent);
    void ExpireAllRefs();

    /// Brings the active flags of the subtree up to date, then runs the hooks that follow from them.
    void RefreshActive();
    /// Creates the components in their order, and enables or disables each.
    static void RunHooks(std::vector<Component*>& components);
    void SpreadActive(std::vector<Component*>& affected);
    void MarkMoved();
    void UpdateMatrix() const;
    template <class Hook>
    void Send(Hook hook);

    template <class T>
    void AppendOwn(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
    }

    template <class T>
    void AppendAll(std::vector<T*>& found, Include include) const {
        AppendOwn(found);
        for (const auto& child : _children) {
            if (include == Include::Inactive || child->_activeSelf) child->AppendAll(found, include);
        }
    }

    // Animation sets the local transforms of thousands of parts every frame, and each setting checks `_moved`; a move
    // of a clone spreads `_moved` over its children. So the flags, the transform and the links of the tree come first,
    // just after the bases: with the object aligned to a cache line they fill its first two lines, and a part that is
    // posed or marked costs those two at most.
    mutable bool _moved = true;  ///< `_matrix` is stale, and so is that of every descendant.
    bool _movesWatched = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _survives = false;
    bool _doomed = false;  ///< Queued for the end of this frame.
    bool _dying = false;   ///< Its destroy hooks are running or have run.
    /// Bit `i`: the component at `i` is known not to listen to moves. Any past the eighth is always told.
    std::uint8_t _deafToMoves = 0;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};

    Object* _parent = nullptr;  ///< For a root, a nameless top: the world's, or a holder of what is not in it.
    // The destructor frees these first, so that the name and tag outlive the components and children.
    std::vector<std::unique_ptr<Object>, SceneAllocator<std::unique_ptr<Object>>> _children;
    std::vector<std::unique_ptr<Component>, SceneAllocator<std::unique_ptr<Component>>> _components;
    std::string _name;
    std::string _tag;
    mutable Mat4 _matrix;
};

}  // namespace engine
