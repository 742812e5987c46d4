/*
 * Keeps posted callbacks with the unscaled time at which each falls due, and runs them from there.
 */
#include "engine/core/MainQueue.h"

#include <utility>
#include <vector>

#include "engine/core/Launch.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Posted {
    Action call;
    double due;
};

struct Queue {
    std::vector<Posted> posted;
};

}  // namespace

void MainQueue::Post(Action call, float delay) {
    PerLaunch<Queue>().posted.push_back({std::move(call), Time::UnscaledNow() + delay});
}

void MainQueue::RunDue() {
    std::vector<Posted>& posted = PerLaunch<Queue>().posted;
    std::vector<Action> due;
    // The queue is emptied first, so that entries not yet due go back in their old order.
    for (Posted& entry : std::exchange(posted, {})) {
        if (Time::HasReached(entry.due, true)) {
            due.push_back(std::move(entry.call));
        } else {
            posted.push_back(std::move(entry));
        }
    }
    // Called after the walk, so a callback that posts another adds to the queue for a later
    // `RunDue`.
    for (const Action& call : due) Guarded(nullptr, call);
}

}  // namespace engine
