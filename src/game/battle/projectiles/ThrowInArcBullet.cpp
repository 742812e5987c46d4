/*
 * Carries a lobbed bomb from launch to blast. Init builds the flight and damage logic and has to
 * come before Launch. From then on each Update moves the bomb along its parabola and refreshes the
 * landing mark, until the parabola logic calls Explode.
 */
#include "game/battle/projectiles/ThrowInArcBullet.h"

#include "engine/scene/SceneFields.h"
#include "game/scene/EffectController.h"
#include "game/ui/widgets/AoeCircleVision.h"

namespace game {

REGISTER_KIND(ThrowInArcBullet);

void ThrowInArcBullet::Describe(Fields& fields) {
    fields.Add("_effectData", _effectData);
    fields.Add("_landingMark", _landingMark);
}

void ThrowInArcBullet::Init(const DamageInRadiusData& damageInRadiusData) {
    _movingParabolaLogic.emplace(Owner());
    _inRadiusDamageRule.emplace(damageInRadiusData);
    // The mark takes a diameter: a radius of 3 gives an outer circle of 6.
    if (_landingMark) _landingMark->UpdateExternalCircle(damageInRadiusData.Radius * 2);
}

void ThrowInArcBullet::SetDeathZone(Template<DeathZone> prefab, const std::optional<DeathZoneData>& data) {
    _deathZonePrefab = prefab;
    _deathZoneData = data;
}

void ThrowInArcBullet::Launch(Vec3 endPoint, float height, float time) {
    // Throws std::bad_optional_access if Init has not run.
    _movingParabolaLogic.value().MoveTime(endPoint, height, time);
    _endPoint = endPoint;
    _flight.Start(time);
    PlaceLandingMark();
}

void ThrowInArcBullet::Update(float delta) {
    if (!_movingParabolaLogic) return;
    _movingParabolaLogic->DoUpdate(delta, [this] { Explode(); });
    _flight.TryUpdateWait(delta);
    PlaceLandingMark();
}

void ThrowInArcBullet::PlaceLandingMark() const {
    if (!_landingMark) return;
    // The mark is a child and would travel with the bomb, so it is put back on the end point after
    // each move.
    _landingMark->Owner().SetPosition(_endPoint);
    // Once the flight timer has run out, the inner circle stays full.
    _landingMark->UpdateInsideCircle(_flight.IsWait() ? _flight.GetProgress() : 1);
}

void ThrowInArcBullet::Explode() {
    _inRadiusDamageRule->Damage({.CenterPoint = Position()});
    if (_effectData.Validate(false)) EffectController::Instance().Spawn(_effectData);
    if (_deathZonePrefab && _deathZoneData) _deathZonePrefab.Instantiate(Position()).Init(*_deathZoneData);
    Owner().Destroy();
}

}  // namespace game
