/*
 * Names the saved field that holds the ids of completed mining objects.
 */
#include "game/economy/mining/MiningObjectsState.h"

#include "engine/content/Fields.h"

namespace game {

void MiningObjectsState::Describe(Fields& fields) {
    fields.Add("CompletedMiningObjectsList", CompletedMiningObjectsList);
}

}  // namespace game
