/*
 * Takes a component through its life, from placing and creation to being switched on and off.
 * SetEnabled ends in Refresh, which compares whether the component should run with whether it
 * does, and calls OnEnable or OnDisable only on a change after creation. The hooks run through
 * Guarded.
 */
#include "engine/scene/Component.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

std::string Component::LogName() const {
    return fmt::format("{} ({})", _owner->Path(), ShortTypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

Task Component::StartRoutine(Routine routine) {
    return ShouldRun() ? Scheduler::Current().Start(*this, std::move(routine)) : Task();
}

Task Component::CallAfter(float seconds, Action call) {
    return Scheduler::Current().CallAfter(*this, *this, seconds, std::move(call));
}

void Component::Place() {
    Guarded(this, [this] { OnPlace(); });
}

void Component::Create() {
    if (_created || _owner->_dying) return;
    _created = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::Refresh() {
    const bool run = ShouldRun();
    // Routines are stopped even when the steps below have nothing to do, as for a component not
    // yet created.
    if (!run) StopAllRoutines();
    if (!_created || _running == run) return;
    // This is set before the hook, so a hook that calls SetEnabled again is compared with the new
    // state and the same hook is not repeated.
    _running = run;
    if (run) {
        if (!_started) World::Current()._toStart.emplace_back(this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        Guarded(this, [this] { OnDisable(); });
    }
}

}  // namespace engine
