/*
 * Launches salvos of rockets on a repeating cooldown, which advances by one frame's time with each
 * DoUpdate call.
 */
#include "game/battle/projectiles/RocketHolder.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/projectiles/Rocket.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(RocketHolder);

namespace {

constexpr float EnemyCheckInterval = 0.1f;

}  // namespace

void RocketHolder::Describe(Fields& fields) {
    fields.Add("_cooldown", _cooldown);
    fields.Add("_rocketCount", _rocketCount);
    fields.Add("_launchdelay", _launchdelay);
    fields.Add("_launchHeight", _launchHeight);
    fields.Add("_launchRadius", _launchRadius);
    fields.Require("rocketPrefab", rocketPrefab);
}

void RocketHolder::DoUpdate() {
    // The wait starts before anything is launched, so the first salvo also comes after a full
    // cooldown.
    if (!_waitTimeLogic.IsWait()) _waitTimeLogic.Start(_cooldown);
    _waitTimeLogic.TryUpdateWait(Time::Delta(), [this] { TryLaunch(); });
}

void RocketHolder::TryLaunch() {
    if (CloneController::Instance().GetEnemies(_main->CloneSide()).empty()) {
        // With nobody to shoot at, a short wait replaces the cooldown, so a salvo follows soon
        // after an enemy appears.
        _waitTimeLogic.Start(EnemyCheckInterval);
    } else {
        StartRoutine(Launch());
    }
}

Routine RocketHolder::Launch() {
    // The count may be fractional: 2.5 launches three rockets, for indices 0, 1 and 2.
    for (int index = 0; static_cast<float>(index) < _rocketCount; ++index) {
        const Vec3 spread = Helper::ToVector3(Random().InsideUnitCircle()) * _launchRadius;
        // Position is read anew for each rocket, so a salvo follows a holder that moves.
        rocketPrefab.Instantiate(Position()).Fire(_main, Position() + Axis::Up * _launchHeight + spread);
        co_await Seconds(_launchdelay);
    }
}

}  // namespace game
