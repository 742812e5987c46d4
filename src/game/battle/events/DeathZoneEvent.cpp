/*
 * Builds one element per configured zone on activation, moves them on each update and destroys
 * them on clearing. An element instantiates its zone, gives it its strike data and then hands it
 * to the movement logic, which places it on a point. Nothing here ends the event when its zones
 * have run out their own lives.
 */
#include "game/battle/events/DeathZoneEvent.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(DeathZoneEventData);

void DeathZoneEventElementData::Describe(Fields& fields) {
    fields.Add("DeathZoneData", DeathZoneData);
    fields.Require("MoveDeathZoneData", MoveDeathZoneData);
    fields.Require("Prefab", Prefab);
}

void DeathZoneEventData::Describe(Fields& fields) {
    ArenaEventData::Describe(fields);
    fields.Add("DeathZones", DeathZones);
}

std::unique_ptr<ArenaEvent> DeathZoneEventData::CreateArenaEvent() const {
    return std::make_unique<DeathZoneEvent>(*this);
}

DeathZoneEventElement::DeathZoneEventElement(const DeathZoneEventElementData& data) : _zone(data.Prefab.Instantiate()) {
    _zone->Init(data.DeathZoneData);
    // The logic keeps a pointer to this data, so it must be the event data's own entry, not a
    // temporary.
    _moveDeathZoneLogic.Init(*_zone, data.MoveDeathZoneData);
}

void DeathZoneEventElement::Clear() {
    // The zone may already have ended its own life.
    if (_zone) _zone->Owner().Destroy();
    _moveDeathZoneLogic = {};
}

void DeathZoneEvent::Activate() {
    ArenaEvent::Activate();
    for (const DeathZoneEventElementData& data : _data.DeathZones) _elements.emplace_back(data);
}

void DeathZoneEvent::Clear(bool onDestroy) {
    ArenaEvent::Clear(onDestroy);
    for (DeathZoneEventElement& element : _elements) element.Clear();
    _elements.clear();
}

void DeathZoneEvent::OnUpdated(float delta) {
    for (DeathZoneEventElement& element : _elements) element.DoUpdate(delta);
}

}  // namespace game
