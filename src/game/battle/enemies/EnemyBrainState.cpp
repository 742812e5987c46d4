/*
 * Lists a side's buff for the save as two separately optional fields.
 */
#include "game/battle/enemies/EnemyBrainState.h"

#include "engine/content/Fields.h"

namespace game {

void EnemyBrainState::Describe(Fields& fields) {
    fields.Add("BuffAssetId", BuffAssetId);
    fields.Add("BuffState", BuffState);
}

}  // namespace game
