#include "playtest/bot/FireGun.h"

#include "engine/scene/World.h"
#include "game/base/stations/GunBuilding.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/battle/units/CloneController.h"
#include "game/startup/GameController.h"
#include "playtest/bot/ComeDownstairs.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr int WorthwhileLead = 3;  ///< Enemies on the arena, less friends.

bool IsWorthAShot() {
    int lead = 0;
    for (const auto& unit : game::CloneController::Instance().GetUnits(game::TeleportDestinationType::Arena)) {
        lead += unit->CloneSide() == game::CloneSide::Player ? -1 : 1;
    }
    return lead >= WorthwhileLead;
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
