/*
 * Sets up a drone and runs its extras each frame. Init builds the health, its bar and the drone's
 * data, and it must come before the first update, which reads that data. DoUpdate then applies
 * regeneration, redraws the beam and drives the rockets, the last two depending on whether the
 * drone still lives.
 */
#include "game/battle/drones/Drone.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/drones/DroneMove.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/projectiles/LaserBeam.h"
#include "game/battle/projectiles/RocketHolder.h"
#include "game/battle/units/Health.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/hud/HealthBar.h"

namespace game {

REGISTER_KIND(Drone);

void Drone::Describe(Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Require("_droneMove", _droneMove);
    fields.Add("_beam", _beam);
    fields.Add("_rocketHolder", _rocketHolder);
}

void Drone::Init(Ref<Object> followPoint, CloneTargetType cloneTargetType,
                 TeleportDestinationType teleportDestinationType, const Template<Armor>& armor,
                 const WeaponTemplates& weapons, double killRewardSum, int itemsPerReward) {
    Validate();
    const auto health = std::make_shared<Health>();
    HealthBar& bar = CloneFactory::CreateDroneHealthBar(_healthBarPoint.Get(), false, _healthCanvas);
    // The holder gets raw pointers back to the health, so the health does not share ownership of
    // itself.
    health->Init(HealthBarHolder(bar, false, false, health.get(), health.get()));
    _droneMove->Init(_moveCollider);
    InitUnit(
        std::make_shared<DroneAIData>(health, *_droneMove, &_armorAndWeaponLogic, teleportDestinationType,
                                      CloneSide::Player, cloneTargetType, killRewardSum, itemsPerReward, followPoint),
        armor, weapons, {}, Facade::Settings().DroneTriggerAnimationDatas);
    // Data() is what InitUnit has just been given, so this cannot move above it.
    if (_rocketHolder) _rocketHolder->Init(Data());
}

void Drone::DoUpdate(float delta) {
    // Regeneration goes first, so that the checks below see the health as this frame leaves it.
    _healthRegenLogics.UpdateHealthRegenLogics(delta);
    if (_beam) UpdateBeam(*AIData());
    if (_rocketHolder && !Data()->Health().IsDie()) _rocketHolder->DoUpdate();
}

void Drone::UpdateBeam(DroneAIData& data) const {
    // IsNearEnemy is true only when there is an enemy, which is what allows Enemy() to be
    // dereferenced below.
    const bool isShown = !data.Health().IsDie() && data.IsNearEnemy();
    if (isShown) {
        const Ref<Armor>& armor = _armorAndWeaponLogic.Armor();
        _beam->Draw(armor ? armor->WeaponParent().Position() : _beam->Position(),
                    data.EnemyData().Enemy()->PositionHolder().GetAttackPosition(Position()));
    }
    // Runs every frame, shown or not, so the beam goes dark once the enemy is out of reach or the
    // drone is dead.
    _beam->Owner().SetActive(isShown);
}

void Drone::OnDie() {
    Perish(Facade::Settings().DroneDieTime);
}

}  // namespace game
