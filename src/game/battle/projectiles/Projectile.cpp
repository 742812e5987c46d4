/*
 * Flies shots by a coroutine that counts the flight time down, calls ShotUpdated each frame, then
 * deals the damage and calls OnEndShot. The derived classes replace these hooks: the crossbow bolt
 * attaches itself to the target instead of vanishing, and the laser redraws a line instead of
 * moving.
 */
#include "game/battle/projectiles/Projectile.h"

#include "engine/core/Time.h"
#include "engine/effects/LineRenderer.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/units/UnitData.h"

namespace game {

REGISTER_KIND(Projectile);
REGISTER_KIND(CrossbowProjectile);
REGISTER_KIND(LaserProjectile);

namespace {

/// Dead, or taken out of the scene alive.
bool IsGone(const ITargetData& target) {
    return target.Health().IsDie() || !target.CenterPoint();
}

}  // namespace

void Projectile::Describe(Fields& fields) {
    fields.Add("_flightTime", _flightTime);
}

void Projectile::StartMovement(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage) {
    _currentFlightTime = _flightTime;
    _startPoint = Position();
    StartRoutine(ShotCoroutine(std::move(unitData), std::move(enemyData), showDamage));
}

Routine Projectile::ShotCoroutine(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage) {
    while (true) {
        // Checked before the time, so a shot due this frame deals nothing if either side is gone.
        // It also guards the CenterPoint that ShotUpdated dereferences.
        if (unitData->Health().IsDie() || IsGone(*enemyData)) {
            Owner().Destroy();
            co_return;
        }
        // A flight time of 0 lands at once, and the division in ShotUpdated is not reached.
        if (_currentFlightTime <= 0) break;
        _currentFlightTime -= Time::Delta();
        ShotUpdated(*enemyData);
        co_await NextFrame();
    }
    DamageManager::LandShot(unitData, enemyData, showDamage);
    OnEndShot();
}

void Projectile::ShotUpdated(const ITargetData& enemyData) {
    const Vec3 centre = enemyData.CenterPoint()->Position();
    // With 0.1 of 0.25 seconds left the shot is 0.6 of the way to the target's present centre. The
    // last step can take the time below zero, hence the clamp.
    Owner().SetPosition(Lerp(_startPoint, centre, Clamp01(1 - _currentFlightTime / _flightTime)));
    const Vec3 ahead = centre - Position();
    // On arrival there is no direction left to face, so the last rotation stays.
    if (SqrLength(ahead) >= 1e-10f) Owner().SetRotation(LookRotation(ahead));
}

void CrossbowProjectile::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Add("_lifeTime", _lifeTime);
}

void CrossbowProjectile::StartMovement(std::shared_ptr<UnitData> unitData, Target enemyData, bool showDamage) {
    // Update and OnEndShot need the target too, so it is stored before the parameter is moved on.
    _enemyData = enemyData;
    _lifeTimeLogic.Start(_lifeTime);
    Projectile::StartMovement(std::move(unitData), std::move(enemyData), showDamage);
}

void CrossbowProjectile::Update(float delta) {
    _lifeTimeLogic.TryUpdateWait(delta, [this] { Owner().Destroy(); });
    if (_enemyData && IsGone(*_enemyData)) Owner().Destroy();
}

void CrossbowProjectile::OnEndShot() {
    // The landing may have killed the target; the bolt then stays unattached, and Update destroys
    // it.
    if (!IsGone(*_enemyData)) Owner().SetParentInPlace(_enemyData->CenterPoint().Get());
}

void LaserProjectile::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields.Require("_lineRenderer", _lineRenderer);
}

void LaserProjectile::ShotUpdated(const ITargetData& enemyData) {
    _lineRenderer->SetPoints(StartPoint(), enemyData.CenterPoint()->Position());
}

}  // namespace game
