/*
 * Flies a drone for as long as its health lasts, not for a set time. Activate chooses the point it
 * follows, makes it with the saved hit points and adds a regeneration logic to it. Deactivate
 * takes these ties down and lets go of the drone, but does not destroy it.
 */
#include "game/battle/buffs/DroneBuff.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/CircleNavigation.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/drones/Drone.h"
#include "game/battle/drones/SpawnDroneData.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/CloneController.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(DroneBuffAsset);

void DroneBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("FollowPlayer", FollowPlayer);
    fields.Require("Prefab", Prefab);
    fields.Require("Armor", Armor);
    fields.Add("Weapons", Weapons);
    fields.Add("RegenData", RegenData);
}

bool DroneBuff::IsFinished() const {
    // The end time is not asked. A buff whose drone is gone, or not yet made, counts as finished
    // too.
    return !_drone || _drone->Data()->Health().IsDie();
}

void DroneBuff::Activate() {
    // The stamp does not end the drone; it sets how long the record is kept once the buff no
    // longer runs.
    StampEndTime();
    Player& player = GameController::Instance().Player();
    // A drone that does not follow the player gets a dummy of its own, which Deactivate must
    // remove under the same condition.
    _followPoint = Asset().FollowPlayer ? player.DronePoint()
                                        : Ref<Object>(CloneController::Instance().DroneNavigation().CreateDummy());
    // A saved 35 is kept, while 0 is replaced by the armor's Hp. Written this way, the test also
    // replaces a NaN.
    if (!(_state->Value > 0)) _state->Value = Asset().Armor->Hp();
    const SpawnDroneData data{.Prefab = Asset().Prefab,
                              .SpawnPosition = player.WorldPosition(),
                              .FollowPoint = _followPoint,
                              .TeleportDestinationType = TeleportDestinationType::None,
                              .Armor = Asset().Armor,
                              .Weapons = Asset().Weapons};
    _drone = CloneFactory::CreateDrone(data, _state->Value);

    Health& health = _drone->Data()->Health();
    KeepHpInRecord(health);
    _healthRegenLogic->Init(health, _drone->Data(), Asset().RegenData, this, nullptr, {});
    _drone->HealthRegenLogics().AddLast(_healthRegenLogic);
}

void DroneBuff::Deactivate() {
    if (!_drone) return;
    _healthChanges.Unsubscribe();
    _drone->HealthRegenLogics().Remove(_healthRegenLogic);
    // The player's own point is not a dummy and must stay.
    if (!Asset().FollowPlayer) CloneController::Instance().DroneNavigation().RemoveDummy(*_followPoint);
    _drone = nullptr;
}

}  // namespace game
