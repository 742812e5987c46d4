/*
 * Steps a chain of nested coroutines, innermost first.
 */
#include "engine/core/Routine.h"

namespace engine {

bool Routine::Resume(Wait& next) {
    while (_handle && !_handle.done()) {
        promise_type& promise = _handle.promise();
        if (promise.inner && promise.inner->Resume(next)) return true;
        promise.inner = nullptr;
        _handle.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        // An awaited routine leaves `inner` set instead, and the loop runs it to its first wait
        // within this call.
        if (!_handle.done() && !promise.inner) {
            next = promise.wait;
            return true;
        }
    }
    return false;
}

}  // namespace engine
