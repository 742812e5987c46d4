#pragma once

#include <vector>

#include "game/battle/damage/AoeEffectData.h"
#include "game/battle/damage/DamageRule.h"
#include "game/framework/Singleton.h"

namespace game {

/// The barrage that hits everyone on the arena, the firing side too, a few seconds after its warning.
class CannonShotController : public Singleton<CannonShotController> {
public:
    void Describe(Fields& fields) override;

    /// The task runs until the damage has landed. Kills count for `fromSide`. Shots may overlap.
    Task Play(CloneSide fromSide, float damage);

    /// The first of overlapping shots to land clears it.
    bool IsDuringShot() const { return _isDuringShot; }

private:
    Routine Shoot(DamageInfo damageInfo);
    static Routine ShowEffect(AoeEffectData data);

    float _aoeEffectDelay = 0.5f;        ///< Seconds from the shot to its effects,
    float _shotAfterEffectDelay = 3.5f;  ///< and from those to the damage.
    std::vector<AoeEffectData> _aoeDatas;
    AllDamageOnArenaRule _damageRule;
    bool _isDuringShot = false;
};

}  // namespace game
