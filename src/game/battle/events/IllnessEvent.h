/*
 * Pairs the settings of an illness with the event that creates its zone and holds it until
 * cleared.
 */
#pragma once

#include "game/battle/events/ArenaEvent.h"
#include "game/battle/events/IllnessZone.h"

namespace game {

struct IllnessZoneEventData : ArenaEventData {
    void Describe(Fields& fields) override;
    std::unique_ptr<ArenaEvent> CreateArenaEvent() const override;

    game::IllnessZoneData IllnessZoneData;
    Template<IllnessZone> Prefab;
};

/// Lays an illness over the whole arena.
class IllnessEvent : public ArenaEvent {
public:
    explicit IllnessEvent(const IllnessZoneEventData& data) : ArenaEvent(data), _data(data) {}

    void Activate() override;
    void Clear(bool onDestroy) override;

private:
    // A reference to the data that created the event, which must therefore outlive it.
    const IllnessZoneEventData& _data;
    Ref<IllnessZone> _zone;
};

}  // namespace game
