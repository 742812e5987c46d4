#pragma once

#include "engine/scene/Template.h"
#include "game/battle/buffs/Buff.h"
#include "game/battle/events/DeathZone.h"

namespace game {

struct DeathZoneBuffAsset : BuffAsset {
    void Describe(Fields& fields) override;

    Template<DeathZone> DeathZonePrefab;
    game::DeathZoneData DeathZoneData;
};

/// Surrounds the player, for a time, with a death zone that goes where he goes.
class DeathZoneBuff : public BuffOf<DeathZoneBuffAsset> {
public:
    using BuffOf::BuffOf;

    void Activate() override;
    void Deactivate() override;

private:
    Ref<DeathZone> _deathZone;
};

}  // namespace game
