/*
 * Fills a list of active objects up to a limit and refills it as they die. `Init` readies the
 * objects and starts the first ones without delay; each `Update` drops the dead and picks
 * replacements that appear after the configured delay. An object counts as active from the moment
 * it is chosen.
 */
#include "game/economy/mining/MiningController.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(MiningController);

void MiningController::Describe(Fields& fields) {
    fields.Add("_maxActiveMiningObjectsCount", _maxActiveMiningObjectsCount);
    fields.Add("_respawnMiningObjectDelay", _respawnMiningObjectDelay);
    fields.Add("_miningObjects", _miningObjects);
    fields.CheckFilled("_miningObjects", _miningObjects);
}

void MiningController::Init() {
    for (const Ref<MiningObject>& object : _miningObjects) object->Init();
    TryAddActiveMiningObjects(0);
}

void MiningController::Update(float /*delta*/) {
    std::erase_if(_activeMiningObjects,
                  [](const Ref<MiningObject>& object) { return object->Data()->Health().IsDie(); });
    TryAddActiveMiningObjects(_respawnMiningObjectDelay);
}

void MiningController::TryAddActiveMiningObjects(float delay) {
    while (std::ssize(_activeMiningObjects) < _maxActiveMiningObjectsCount) {
        MiningObjectList candidates;
        for (const Ref<MiningObject>& object : _miningObjects) {
            // Both tests are needed: an object that waits out its delay is still hidden but
            // already active, and must not be chosen twice.
            if (!object->IsVisible() && std::ranges::count(_activeMiningObjects, object) == 0) {
                candidates.push_back(object);
            }
        }
        // With a limit of 5 and only 3 objects, the loop ends here with 3 active.
        if (candidates.empty()) return;
        const Ref<MiningObject> chosen = *Helper::Random(candidates);
        chosen->StartRespawn(delay, chosen->Data()->Health().MaxHp());
        _activeMiningObjects.push_back(chosen);
    }
}

}  // namespace game
