/*
 * Runs routines and delayed calls from one list, in the order in which they were added. A routine
 * runs at once up to its first wait, a delayed call only when due. Tasks are not removed where
 * they end: they stop counting as alive, and the sweep after each pass frees them. Handles hold
 * weak links, so they may outlive their task.
 */
#include "engine/scene/Scheduler.h"

#include <optional>

#include "engine/core/Launch.h"
#include "engine/core/Time.h"

namespace engine {

/// A routine or a delayed call, and what it waits for.
struct TaskState {
    void WaitFor(Wait wait) {
        unscaled = wait.unscaled;
        due = (unscaled ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
        waitFrame = Time::Frame();
    }
    // The frame test makes even a wait of 0 seconds last until a later frame, so a task added
    // during a pass cannot become due in that same pass.
    bool IsDue() const { return Time::Frame() > waitFrame && Time::HasReached(due, unscaled); }

    Ref<Tracked> owner;
    const CallOwner* name = nullptr;
    Action call;
    std::optional<Routine> routine;
    const unsigned* epoch = nullptr;  ///< A routine's: the counter by which its owner stops it.
    unsigned startEpoch = 0;

    double due = 0;
    std::int64_t waitFrame = 0;
    bool unscaled = false;
    bool ended = false;
};

bool Task::IsRunning() const {
    const auto state = _state.lock();
    return state && Scheduler::IsAlive(*state);
}

void Task::Stop() {
    if (const auto state = _state.lock()) state->ended = true;
}

Scheduler& Scheduler::Current() {
    return PerLaunch<Scheduler>();
}

Task Scheduler::Start(Component& owner, Routine routine) {
    // A copy of the pointer, not a reference into the list: the routine runs below and may start
    // another task, which can move the list's storage.
    const auto task = _tasks.emplace_back(std::make_shared<TaskState>());
    task->owner = owner;
    task->name = &owner;
    task->routine = std::move(routine);
    task->epoch = &owner._routineEpoch;
    task->startEpoch = owner._routineEpoch;
    Run(*task);
    return Task(task);
}

Task Scheduler::CallAfter(Tracked& owner, const CallOwner& name, float seconds, Action call) {
    const auto& task = _tasks.emplace_back(std::make_shared<TaskState>());
    task->owner = owner;
    task->name = &name;
    task->call = std::move(call);
    task->WaitFor(Seconds(seconds));
    return Task(task);
}

void Scheduler::RunDue() {
    // By index, as a task may start another.
    for (std::size_t index = 0; index < _tasks.size(); ++index) {
        TaskState& task = *_tasks[index];
        if (IsAlive(task) && task.IsDue()) Run(task);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // They are freed after the list is whole again, in case a routine's local starts something as it goes.
    std::vector<std::shared_ptr<TaskState>> ended;
    for (auto& task : _tasks) {
        if (!IsAlive(*task)) ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

bool Scheduler::IsAlive(const TaskState& task) {
    // A routine also ends once its owner's counter differs from the value at its start, so one
    // increment stops all that were started before it.
    return !task.ended && task.owner && (!task.epoch || *task.epoch == task.startEpoch);
}

void Scheduler::Run(TaskState& task) {
    if (!task.routine) {
        // Marked first, so the call already counts as ended while it runs and cannot run twice.
        task.ended = true;
        Guarded(task.name, task.call);
        return;
    }
    Wait next;
    bool waiting = false;
    Guarded(task.name, [&] { waiting = task.routine->Resume(next); });
    if (waiting) {
        // Leaves `ended` alone, so a routine that was stopped during its own step stays stopped.
        task.WaitFor(next);
    } else {
        task.ended = true;
    }
}

}  // namespace engine
