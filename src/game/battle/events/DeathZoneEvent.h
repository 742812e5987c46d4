/*
 * Describes an event of several death zones and runs it. The data creates the event, and the event
 * makes an element for each entry, which pairs a zone with the logic that moves it.
 */
#pragma once

#include <vector>

#include "game/battle/events/ArenaEvent.h"
#include "game/battle/events/DeathZone.h"
#include "game/battle/events/MoveDeathZoneLogic.h"

namespace game {

struct DeathZoneEventElementData {
    void Describe(Fields& fields);

    // Qualified because the member takes the name of its type.
    game::DeathZoneData DeathZoneData;
    game::MoveDeathZoneData MoveDeathZoneData;
    Template<DeathZone> Prefab;
};

struct DeathZoneEventData : ArenaEventData {
    void Describe(Fields& fields) override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    std::vector<DeathZoneEventElementData> DeathZones;
};

/// One zone of a running event.
class DeathZoneEventElement {
public:
    explicit DeathZoneEventElement(const DeathZoneEventElementData& data);

    void DoUpdate(float delta) { _moveDeathZoneLogic.DoUpdate(delta); }
    void Clear();

private:
    Ref<DeathZone> _zone;
    MoveDeathZoneLogic _moveDeathZoneLogic;
};

/// Puts death zones on the field, still or wandering.
class DeathZoneEvent : public ArenaEvent {
public:
    explicit DeathZoneEvent(const DeathZoneEventData& data) : ArenaEvent(data), _data(data) {}

    // An event without zones is never ready.
    bool IsReady() const override { return ArenaEvent::IsReady() && !_data.DeathZones.empty(); }
    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    void OnUpdated(float delta) override;

    // Must outlive the event, and its list must not change while elements exist, as their movement
    // logic points into it.
    const DeathZoneEventData& _data;
    std::vector<DeathZoneEventElement> _elements;
};

}  // namespace game
