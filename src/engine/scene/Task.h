#pragma once

#include <memory>

namespace engine {

struct TaskState;

/// A handle to a routine or delayed call. Dropping the handle does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<TaskState> _state;
};

}  // namespace engine
