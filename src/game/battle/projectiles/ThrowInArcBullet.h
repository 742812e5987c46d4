#pragma once

#include <optional>

#include "game/battle/events/DeathZone.h"
#include "game/economy/pickups/MovingParabolaLogic.h"

namespace game {

class AoeCircleVision;

/// A lobbed bomb. It owes nothing to its thrower, and lands even when that one has died.
class ThrowInArcBullet : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const DamageInRadiusData& damageInRadiusData);

    /// It leaves a zone only when given both.
    void SetDeathZone(Template<DeathZone> prefab, const std::optional<DeathZoneData>& data);
    void Launch(Vec3 endPoint, float height, float time);

private:
    void Update(float delta) override;
    void PlaceLandingMark() const;
    void Explode();

    CustomEffectData _effectData;
    Ref<AoeCircleVision> _landingMark;  ///< A child that stays on the spot where it will come down.

    std::optional<MovingParabolaLogic> _movingParabolaLogic;
    std::optional<AllDamageUnitsInRadiusRule> _inRadiusDamageRule;
    Template<DeathZone> _deathZonePrefab;
    std::optional<DeathZoneData> _deathZoneData;
    Vec3 _endPoint;
    WaitTimeLogic _flight;
};

}  // namespace game
