// Calls into code that may throw: the error is logged with the place it came from, and ends that call only.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

/// Something on whose behalf code runs, and that can name itself in the log.
class CallOwner {
public:
    virtual std::string LogName() const = 0;

protected:
    ~CallOwner() = default;
};

/// One guarded call on this thread's stack.
class CallFrame {
public:
    explicit CallFrame(const CallOwner* owner) : _owner(owner), _outer(_innermost) { _innermost = this; }
    ~CallFrame() { _innermost = _outer; }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    /// The owners of the running calls, innermost first.
    static std::vector<std::string> Trace();
    static void Report(const std::exception& error);

private:
    static inline thread_local const CallFrame* _innermost = nullptr;

    const CallOwner* _owner;
    const CallFrame* _outer;
};

/// Runs `call`, and tells whether it ended without an error. With no `owner`, the enclosing call's is named.
template <class Call>
bool Guarded(const CallOwner* owner, Call&& call) {
    const CallFrame frame(owner);
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        CallFrame::Report(error);
        return false;
    }
}

}  // namespace engine
