/*
 * Ties a mining object to the saved list of completed ids. `Init` prepares the object, listens for
 * its death and registers it with the base; if its id is not on the list, it then waits for the
 * condition to show it. The death runs `Complete`, which puts the id on the list and so keeps
 * later runs of `Init` from showing it.
 */
#include "game/economy/mining/OneTimeMiningObject.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/save/GameState.h"
#include "game/save/Guid.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"

namespace game {
namespace {

std::vector<std::string>& CompletedIds() {
    return Facade::State().MiningObjectsState.CompletedMiningObjectsList;
}

}  // namespace

REGISTER_KIND(OneTimeMiningObject);

void OneTimeMiningObject::Describe(Fields& fields) {
    fields.Require("_guid", _guid);
    fields.Require("_miningObject", _miningObject);
    fields.Add("_showConditionData", _showConditionData);
}

void OneTimeMiningObject::Init() {
    // Must come first, since `Data()` is null until then.
    _miningObject->Init();
    _death = _miningObject->Data()->Health().OnDie.Subscribe([this](const Target&) { Complete(); });
    GameController::Instance().BaseMiningController().Add(_miningObject);
    // A completed object stays registered, but dead and hidden as `MiningObject::Init` left it, so
    // the searches pass over it.
    if (!CanShowMiningObject()) return;
    _conditionSubscriber.Init(_showConditionData, {},
                              [this] { _miningObject->StartRespawn(0, _miningObject->Data()->Health().MaxHp()); });
}

bool OneTimeMiningObject::CanShowMiningObject() const {
    return std::ranges::count(CompletedIds(), _guid->Id()) == 0;
}

void OneTimeMiningObject::Complete() {
    // The test keeps an id from being listed twice.
    if (CanShowMiningObject()) CompletedIds().push_back(_guid->Id());
    _death.Unsubscribe();
}

}  // namespace game
