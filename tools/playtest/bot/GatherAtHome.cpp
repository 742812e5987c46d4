#include "playtest/bot/GatherAtHome.h"

#include "engine/scene/World.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/economy/loot/LootContainer.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/startup/GameController.h"
#include "playtest/SceneView.h"
#include "playtest/bot/Hands.h"

namespace playtest {

namespace {

constexpr float BesideAChest = 2;

bool TryVisit(Hands& hands, engine::Vec3 goal, float within = Steering::OnTheSpot) {
    if (!Steering::CanReach(goal)) return false;
    hands.WalkTowards(goal, within);
    return true;
}

}  // namespace

bool GatherAtHome::TryAct(Hands& hands) {
    const game::GameController& controller = game::GameController::Instance();
    if (controller.Player().Data()->IsOnArena() && (Matches("IncomeVault/Stage/Full").empty() || !_stint.MayGoHome()))
        return false;

    // A chest stays in view until its loot has landed.
    for (const game::LootContainer* chest : engine::World::Current().FindAll<game::LootContainer>()) {
        if (TryVisit(hands, chest->WorldPosition(), BesideAChest)) return true;
    }
    for (const engine::Ref<game::MiningObject>& rock : controller.BaseMiningController().MiningObjects()) {
        // On the base the player does not turn to a target by himself, so he is kept walking into it.
        if (rock->IsVisible() && TryVisit(hands, rock->GetPosition())) return true;
    }
    for (const engine::Object* trigger : Matches("IncomeTrigger")) {
        if (TryVisit(hands, trigger->Position())) return true;
    }
    return false;
}

}  // namespace playtest
