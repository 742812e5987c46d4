/*
 * Runs one timed event: Activate starts the clock, DoUpdate advances it, and when it runs out
 * Deactivate clears the event. The event holds its data by reference and reads the duration afresh
 * at each activation.
 */
#include "game/battle/events/ArenaEvent.h"

#include "engine/content/Fields.h"

namespace game {

void ArenaEventData::Describe(Fields& fields) {
    fields.Add("Weight", Weight);
    fields.Add("Duration", Duration);
    fields.Add("ActiveCondition", ActiveCondition);
}

ArenaEvent::ArenaEvent(const ArenaEventData& data) : Data(data) {
    _conditionSubscriber.Init(data.ActiveCondition, {}, {});
}

void ArenaEvent::Activate() {
    _isActivate = true;
    _durationLogic.Start(Data.Duration);
}

void ArenaEvent::DoUpdate(float delta) {
    if (!_isActivate) return;
    // The event is updated before the clock, so it still gets the frame in which its time runs
    // out.
    OnUpdated(delta);
    _durationLogic.TryUpdateWait(delta, [this] { Deactivate(); });
}

void ArenaEvent::Deactivate() {
    _isActivate = false;
    Clear(/*onDestroy=*/false);
}

}  // namespace game
