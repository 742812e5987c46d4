// Handles to things that someone else owns and may destroy.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Base of whatever a `Ref` can point at: objects, components, and plain classes that choose to derive from it.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Empties every `Ref` to this at once, ahead of the destructors.
    void ExpireRefs() { ++*_generation; }

private:
    template <class T>
    friend class Ref;

    std::uint32_t* _generation;  ///< A counter that outlives this, and moves on when this goes.
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that reads as empty once its target is destroyed. Using an empty one throws, so the running hook ends
/// with a logged error. `T` may be an interface of a tracked class, and need only be declared where the `Ref` is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            _generation = static_cast<const Tracked*>(target)->_generation;
        } else {
            _generation = dynamic_cast<const Tracked&>(*target)._generation;
        }
        _target = target;
        _expected = *_generation;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _generation(other._generation), _expected(other._expected) {}

    T* Get() const { return _target && *_generation == _expected ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// Asks the processor to bring the target and its counter into the cache ahead of a use that would wait on them.
    /// It reads neither, so it is harmless when the target is gone.
    void Prefetch() const {
        __builtin_prefetch(_generation);
        __builtin_prefetch(_target, 1);
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    const std::uint32_t* _generation = nullptr;
    std::uint32_t _expected = 0;
};

}  // namespace engine
