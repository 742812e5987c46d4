/*
 * Runs a drone's two abilities, flying and shooting. Both call FlyOn each frame to move towards
 * the followed point, then Turn with the step that was made. A shot goes through Hit, which either
 * lands the damage at once or sends a bullet whose routine lands it on arrival. Prepare has to run
 * before Play or DoUpdate, because it fills the DroneData pointer they use.
 */
#include "game/battle/drones/DroneAbilities.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/drones/DroneAIData.h"
#include "game/battle/drones/DroneMove.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/units/Health.h"
#include "game/framework/CoroutineController.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/TransformRotator.h"

namespace game {

REGISTER_KIND(DroneMoveAbilityData);
REGISTER_KIND(DroneMoveAndAttackAbilityData);

namespace {

/// Answers the step that it took. A drone whose point is gone hovers.
Vec3 FlyOn(const DroneAIData& drone) {
    DroneMove& move = drone.DroneMove();
    const Vec3 oldPosition = move.GetPosition();
    // Set anew on each call because the point moves. Aiming at its own position makes the step
    // zero.
    move.TargetPosition = drone.DronePoint() ? drone.DronePoint()->Position() : oldPosition;
    move.MoveToTargetPosition();
    return move.GetPosition() - oldPosition;
}

// The enemy comes first, then the direction of flight, and with neither the rotation is left
// alone. Pass `facesEnemy` as true only when there is an enemy, since it is dereferenced
// unchecked.
void Turn(DroneAIData& drone, bool facesEnemy, Vec3 step) {
    std::optional<Quat> rotation;
    if (facesEnemy) {
        rotation = TransformExtensions::TryGetTargetRotation(drone.DroneMove().GetTransform(),
                                                             drone.EnemyData().Enemy()->PositionHolder().GetPosition());
    }
    // The limit is on the squared length, so steps shorter than 0.00001 give no direction to look
    // in.
    if (!rotation && SqrLength(step) >= 1e-10f) rotation = LookRotation(step);
    if (rotation) drone.TransformRotator().SetRotation(*rotation);
}

// Parameters are taken by value because the routine goes on after its caller has returned. Its
// share in the drone's data keeps that data alive across the waits.
Routine FlyBullet(Ref<Object> bullet, float flightTime, std::shared_ptr<UnitData> drone, Target enemy) {
    const Vec3 start = bullet->Position();
    const auto bothLive = [&] { return !drone->Health().IsDie() && !enemy->Health().IsDie() && enemy->CenterPoint(); };
    // A flight time of zero skips the loop, and with it the division below, so the shot lands at
    // once.
    for (float timeLeft = flightTime; timeLeft > 0 && bothLive();) {
        timeLeft -= Time::Delta();
        // Follows the enemy's present position. With a flight time of 0.5 and 0.375 left, the
        // bullet is a quarter of the way from its start. The clamp holds it at the enemy when the
        // last frame takes timeLeft below zero.
        bullet->SetPosition(Lerp(start, enemy->CenterPoint()->Position(), Clamp01(1 - timeLeft / flightTime)));
        co_await NextFrame();
    }
    bullet->Destroy();
    // Asked again, because the loop also ends when one of the two dies.
    if (bothLive()) DamageManager::LandShot(drone, enemy, true);
}

}  // namespace

void DroneMoveAbilityData::Describe(Fields& fields) {
    fields.Require("RunTriggerName", RunTriggerName);
    fields.Add("WaitTime", WaitTime);
}

std::unique_ptr<Ability> DroneMoveAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<DroneMoveAbility>(ai, *this);
}

void DroneMoveAbility::Prepare() {
    DroneData = &dynamic_cast<DroneAIData&>(Data());
}

void DroneMoveAbility::Play() {
    SetTrigger(_data.RunTriggerName);
    // This wait is what IsPlay reports, so its length decides how long the ability lasts.
    _waitTimeLogic.Start(_data.WaitTime);
}

void DroneMoveAbility::DoUpdate(float delta) {
    _waitTimeLogic.TryUpdateWait(delta);
    // The drone moves first, so that reach is judged from its new position.
    const Vec3 step = FlyOn(*DroneData);
    Turn(*DroneData, DroneData->IsNearEnemy(), step);
}

void DroneMoveAbility::Clear(bool) {
    Data().TransformRotator().EndRotation();
}

void DroneMoveAndAttackAbilityData::Describe(Fields& fields) {
    fields.Add("BulletPrefab", BulletPrefab);
    fields.Add("TimeFlightBullet", TimeFlightBullet);
    fields.Require("AttackTriggerName", AttackTriggerName);
    fields.Add("Cooldown", Cooldown);
}

std::unique_ptr<Ability> DroneMoveAndAttackAbilityData::CreateImplementation(AbilityUnitAI& ai) const {
    return std::make_unique<DroneMoveAndAttackAbility>(ai, *this);
}

void DroneMoveAndAttackAbility::Prepare() {
    DroneData = &dynamic_cast<DroneAIData&>(Data());
}

void DroneMoveAndAttackAbility::Play() {
    StartAttack(_data.AttackTriggerName, _data.Cooldown);
    // No step has been made yet, so without an enemy the drone keeps its heading.
    Turn(*DroneData, EnemyData().HasEnemy(), Vec3(0));
}

void DroneMoveAndAttackAbility::DoUpdate(float) {
    const Vec3 step = FlyOn(*DroneData);
    // Any enemy is faced here, in reach or not, unlike in DroneMoveAbility.
    Turn(*DroneData, EnemyData().HasEnemy(), step);
}

void DroneMoveAndAttackAbility::Hit(const Target& enemy) {
    const std::shared_ptr<UnitData> drone = Data().Shared();
    // Plays when the shot leaves, even if its bullet never arrives.
    drone->WeaponsHolder()->CurrentWeapon()->PlayStartAttackEffect();
    if (_data.BulletPrefab) {
        Object& bullet = _data.BulletPrefab.Instantiate(drone->CenterPoint()->Position());
        CoroutineController::Instance().StartChildCoroutine(FlyBullet(bullet, _data.TimeFlightBullet, drone, enemy));
    } else {
        DamageManager::LandShot(drone, enemy, true);
    }
}

}  // namespace game
