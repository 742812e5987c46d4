// Timed sequences, written as coroutines and run with `Component::StartRoutine`.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Wait {
    float seconds = 0;
    bool unscaled = false;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}

/// A coroutine that can `co_await` a `Wait` or another routine. It does nothing until it is started or awaited.
///
/// Write routines as functions that take their arguments by value, never as capturing lambdas. An awaited routine must
/// be named first (`Routine pass = Fade(1); co_await pass;`), because g++ 12 frees temporaries of an await twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine& routine) {
            inner = &routine;
            return {};
        }

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the next wait and gives it, or returns false at the end. Throws what the routine, or one that it
    /// awaits, has thrown; that ends it.
    bool Resume(Wait& next);

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace engine
