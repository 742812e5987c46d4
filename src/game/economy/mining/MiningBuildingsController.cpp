/*
 * Appends mining objects to the shared list in the order they come; null references are ignored
 * and duplicates are kept.
 */
#include "game/economy/mining/MiningBuildingsController.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(MiningBuildingsController);

void MiningBuildingsController::Add(Ref<MiningObject> miningObject) {
    if (miningObject) _miningObjects.push_back(miningObject);
}

}  // namespace game
