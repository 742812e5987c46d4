/*
 * Instantiates a single illness zone on activation and destroys it on clearing; between the two
 * the zone does the damage by itself.
 */
#include "game/battle/events/IllnessEvent.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(IllnessZoneEventData);

void IllnessZoneEventData::Describe(Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Add("IllnessZoneData", IllnessZoneData);
    fields.Require("Prefab", Prefab);
}

std::unique_ptr<ArenaEvent> IllnessZoneEventData::CreateArenaEvent() const {
    return std::make_unique<IllnessEvent>(*this);
}

void IllnessEvent::Activate() {
    ArenaEvent::Activate();
    _zone = _data.Prefab.Instantiate();
    _zone->Init(_data.IllnessZoneData);
}

void IllnessEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    // Empty if the event was never activated or the zone is already gone.
    if (_zone) _zone->Owner().Destroy();
}

}  // namespace game
