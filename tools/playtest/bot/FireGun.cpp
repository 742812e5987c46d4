#include "playtest/bot/FireGun.h"

#include "engine/scene/World.h"
#include "game/base/stations/GunBuilding.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/startup/GameController.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Sight.h"

namespace playtest {

namespace {

constexpr int WorthwhileLead = 3;  ///< Enemies in view on the arena, less friends.

/// A boss or a crowd of enemies. From the base the arena is out of the picture, so a shot is decided out there, where
/// they can be seen.
bool IsWorthAShot() {
    const Sight sight = Sight::OfTheArena();
    return sight.hasBoss || sight.Lead() >= WorthwhileLead;
}

game::GunBuilding* FindReadyGun() {
    for (game::GunBuilding* gun : engine::World::Current().FindAll<game::GunBuilding>()) {
        if (gun->CanSellShot()) return gun;
    }
    return nullptr;
}

}  // namespace

bool FireGun::TryAct(Hands& hands) {
    const game::GameController& controller = game::GameController::Instance();
    if (game::CannonShotController::Instance().IsDuringShot() && !controller.Player().Data()->IsOnArena()) {
        hands.WalkTowards(controller.PlayerSpawnPoint().Position());
        return true;
    }

    const game::GunBuilding* gun = FindReadyGun();
    _isOnTheWay = gun && (_isOnTheWay || IsWorthAShot());
    // From the second floor, by way of its teleport.
    const std::optional<engine::Vec3> stop =
        _isOnTheWay ? NextStopTowards(gun->Owner().GetInChildren<game::PlayerChecker>()->Position()) : std::nullopt;
    _isOnTheWay = stop.has_value();
    if (stop) hands.WalkTowards(*stop);
    return _isOnTheWay;
}

}  // namespace playtest
