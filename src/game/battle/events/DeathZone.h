#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/battle/damage/DamageRule.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

/// Times are scaled seconds.
struct DeathZoneData {
    void Describe(Fields& fields);

    game::DamageInRadiusData DamageInRadiusData;
    float DamageInterval = 1;
    float DamageDelay = 0.5f;  ///< From a strike to its damage.
    bool HasLifeTime = false;
    float LifeTime = 10;
};

/// A circle that strikes again and again. The damage lands where the zone was when it struck.
class DeathZone : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const DeathZoneData& data);

    /// Stops its strikes, and its ageing with them.
    void Lock() { _isLocked = true; }

    /// The next strike comes a whole interval later.
    void Unlock();

    /// Stops every countdown.
    void Clear();

    const DeathZoneData& Data() const { return _data; }

private:
    void Update(float delta) override;
    void Strike();

    CustomEffectData _customEffectData;
    Ref<Animator> _animator;
    std::string _damageAnim;

    DeathZoneData _data;
    std::optional<AllDamageUnitsInRadiusRule> _damageRule;
    WaitTimeLogic _damageIntervalLogic;
    WaitTimeLogic _damageDelayLogic;
    WaitTimeLogic _lifeTimeLogic;
    bool _isLocked = false;
    Vec3 _centerDamagePoint;
};

}  // namespace game
