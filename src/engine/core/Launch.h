// State that would otherwise be static, kept in slots that belong to one launch of the application.
#pragma once

#include <memory>

namespace engine {

/// The lifetime of every `PerLaunch` slot. One exists at a time; ending it frees the slots, newest first.
class Launch {
public:
    Launch();
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

private:
    template <class T>
    friend T& PerLaunch();

    template <class T>
    static inline T* _slot = nullptr;

    /// Throws when no launch is running.
    static void AtEnd(void (*release)());
};

/// This launch's one `T`, made on first use. A static manager keeps its fields in a struct of its own and asks for
/// that.
template <class T>
T& PerLaunch() {
    if (!Launch::_slot<T>) [[unlikely]] {
        auto made = std::make_unique<T>();
        Launch::AtEnd([] {
            delete Launch::_slot<T>;
            Launch::_slot<T> = nullptr;
        });
        Launch::_slot<T> = made.release();
    }
    return *Launch::_slot<T>;
}

}  // namespace engine
