/*
 * Fills and empties a unit's enemy slot as colliders enter and leave its beacon. OnStart builds
 * one logic for units and one for mining objects, each active only if the unit's target type has
 * the matching flag. Every contact goes to the unit logic first, and to the mining logic only if
 * the first declines. Both write to the same slot, so a unit busy with a rock counts as having an
 * enemy.
 */
#include "game/battle/units/AttackBeacon.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/units/CloneController.h"
#include "game/battle/units/EnemyData.h"
#include "game/battle/units/PlayerEnemyController.h"
#include "game/battle/units/Unit.h"
#include "game/economy/mining/MiningObject.h"

namespace game {

REGISTER_KIND(AttackBeacon);

namespace {

/// The record of the unit whose beacon that is, if it is one.
std::shared_ptr<UnitData> BeaconData(const Collider& collider) {
    const AttackBeacon* beacon = collider.Get<AttackBeacon>();
    // Null for a collider without a beacon and for a beacon without a unit, so callers need one
    // check for both.
    return beacon && beacon->Unit() ? beacon->Unit()->Data() : nullptr;
}

Target MiningDataOf(const Collider& collider) {
    const MiningObject* object = collider.Get<MiningObject>();
    return object ? object->Data() : nullptr;
}

}  // namespace

std::shared_ptr<UnitData> AttackUnitBeaconLogic::CurrentData() const {
    return _unit->Data();
}

bool AttackUnitBeaconLogic::TryAdd(const Collider& other) const {
    const std::shared_ptr<UnitData> own = CurrentData();
    if (!_isActive || own->Health().IsDie()) return false;
    const std::shared_ptr<UnitData> enemy = BeaconData(other);
    const bool hadEnemy = own->EnemyData().HasEnemy();
    // With a rock or an ordinary enemy in the slot, another ordinary unit is refused here, but the
    // player goes on to the checks below.
    if (!enemy || (hadEnemy && !enemy->IsPlayer())) return false;
    if (enemy->Health().IsDie() || enemy->CloneSide() == own->CloneSide()) return false;

    // Drones, turrets and pets have beacons too, but nothing may target them.
    CloneController& registry = CloneController::Instance();
    if (!registry.IsRegistered(*enemy)) return false;
    // Asked last, when nothing else can refuse, so the controller does not take on an attacker
    // whose slot then stays unchanged. It is also told whether that attacker was free until now.
    if (enemy->IsPlayer() && !PlayerEnemyController::Instance().TryAdd(own, !hadEnemy)) return false;

    own->EnemyData().SetEnemy(enemy);
    // The enemy answers by targeting this unit, but only if its own slot is free and this unit is
    // registered; otherwise a turret or drone would become a target this way.
    if (!enemy->EnemyData().HasEnemy() && registry.IsRegistered(*own)) enemy->EnemyData().SetEnemy(own);
    return true;
}

bool AttackUnitBeaconLogic::TryRemove(const Collider& other) const {
    const std::shared_ptr<UnitData> own = CurrentData();
    if (!_isActive || !own->EnemyData().HasEnemy()) return false;
    const std::shared_ptr<UnitData> enemy = BeaconData(other);
    // Only the current enemy's leaving empties the slot; other beacons may come and go without
    // effect.
    if (!enemy || enemy != own->EnemyData().Enemy()) return false;

    // The controller is told as well, to match the TryAdd made when this unit took the player as
    // its enemy.
    if (!own->IsPlayer() && enemy->IsPlayer()) PlayerEnemyController::Instance().TryRemove(*own);
    own->EnemyData().SetEnemy(nullptr);
    return true;
}

std::shared_ptr<UnitData> AttackMiningObjectLogic::CurrentData() const {
    return _unit->Data();
}

bool AttackMiningObjectLogic::TryAdd(const Collider& other) const {
    if (!_isActive) return false;
    const std::shared_ptr<UnitData> own = CurrentData();
    const Target rock = MiningDataOf(other);
    // Any target already in the slot, unit or rock, keeps a new rock out.
    if (own->Health().IsDie() || !rock || own->EnemyData().HasEnemy() || rock->Health().IsDie()) return false;
    own->EnemyData().SetEnemy(rock);
    return true;
}

bool AttackMiningObjectLogic::TryRemove(const Collider& other) const {
    if (!_isActive) return false;
    AbstractEnemyData& slot = CurrentData()->EnemyData();
    const Target rock = MiningDataOf(other);
    // The null check on the rock comes before the comparison, so a collider that is no mining
    // object drops nothing.
    if (!slot.HasEnemy() || !rock || rock != slot.Enemy()) return false;
    slot.SetEnemy(nullptr);
    return true;
}

void AttackBeacon::Describe(Fields& fields) {
    fields.Add("_unit", _unit);
    fields.Add("_collider", _collider);
}

void AttackBeacon::OnStart() {
    const std::shared_ptr<UnitData> data = _unit ? _unit->Data() : nullptr;
    if (!data) {
        Log::Error("{} is null. Path = {}", _unit ? "UnitData" : "Unit", Owner().Path());
        // Both logics stay empty after this, and the contact handlers then ignore every collider.
        return;
    }
    _attackUnitBeaconLogic.emplace(_unit, HasFlags(data->CloneTargetType(), CloneTargetType::Clone));
    _attackMiningObjectLogic.emplace(_unit, HasFlags(data->CloneTargetType(), CloneTargetType::MiningObject));
    data->DetectRadius = Radius();
    // A unit keeps its side, and beacons of one side take nothing from each other: on the layer of its side the beacon
    // is not even compared with theirs.
    const std::optional<PhysicsLayer> sideLayer = PhysicsLayers::Current().Find(NameOf(data->CloneSide()) + "Beacon");
    // If no layer is named after the side with "Beacon" added, the collider keeps the layer it
    // has.
    if (_collider && sideLayer) _collider->SetLayer(*sideLayer);
}

float AttackBeacon::Radius() const {
    if (const auto* sphere = dynamic_cast<SphereCollider*>(_collider.Get())) return sphere->Radius();
    if (const auto* capsule = dynamic_cast<CapsuleCollider*>(_collider.Get())) return capsule->Radius();
    // A missing collider or one of another shape gives a detection radius of 0.
    return 0;
}

void AttackBeacon::OnContactEnter(Collider& other) {
    // Checking the first logic is enough for both, because OnStart creates them together.
    if (_attackUnitBeaconLogic && !_attackUnitBeaconLogic->TryAdd(other)) _attackMiningObjectLogic->TryAdd(other);
}

void AttackBeacon::OnContactExit(Collider& other) {
    if (_attackUnitBeaconLogic && !_attackUnitBeaconLogic->TryRemove(other)) _attackMiningObjectLogic->TryRemove(other);
}

}  // namespace game
