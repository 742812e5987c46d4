#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Runs the routines and delayed calls, in the order in which they were started. Reach it through `Component`.
class Scheduler {
public:
    static Scheduler& Current();

    Task Start(Component& owner, Routine routine);

    /// `owner` and `name` are one thing: the call is dropped with it, and its errors are logged under its name.
    Task CallAfter(Tracked& owner, const CallOwner& name, float seconds, Action call);

    void RunDue();

    /// Frees the routines that have stopped, so that their locals go before their owners do.
    void Sweep();

private:
    friend class Task;

    static bool IsAlive(const TaskState& task);
    static void Run(TaskState& task);

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace engine
