#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/damage/DamageRule.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

struct IllnessZoneData {
    void Describe(Fields& fields);

    float Damage = 1;
    float DamageInterval = 1;
    CloneSide FromSide = CloneSide::None;  ///< Is spared, and has the kills.
};

/// Hurts everyone on the arena at intervals, for as long as it exists. Its effects go with it.
class IllnessZone : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const IllnessZoneData& data);

private:
    void Update(float delta) override;
    void OnDestroy() override;

    std::vector<CustomEffectData> _customEffectDatas;

    IllnessZoneData _data;
    AllDamageOnArenaRule _damageRule;
    WaitTimeLogic _damageTimeLogic;
    std::vector<Ref<CustomEffect>> _effects;
};

}  // namespace game
