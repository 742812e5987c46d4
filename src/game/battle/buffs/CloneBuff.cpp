/*
 * Describes the asset of a clone buff and hands it to the CloneBuffController while the buff runs.
 * The bonuses are not applied here.
 */
#include "game/battle/buffs/CloneBuff.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/CloneBuffController.h"
#include "game/scene/CustomEffect.h"

namespace game {

REGISTER_KIND(CloneBuffAsset);

void CloneBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("AddDamagePercent", AddDamagePercent);
    fields.Add("AddMaxHpPercent", AddMaxHpPercent);
    fields.Add("AddMoveSpeedPercent", AddMoveSpeedPercent);
    fields.Add("AddAttackSpeedPercent", AddAttackSpeedPercent);
    fields.Add("BuffEffect", BuffEffect);
    fields.Add("BuffIconPrefab", BuffIconPrefab);
}

void CloneBuff::Activate() {
    StampEndTime();
    CloneBuffController::Instance().SetBuffAsset(&Asset());
}

void CloneBuff::Deactivate() {
    // This clears whichever asset is set, so it counts on one clone buff running at a time, as
    // CanAddBuff demands.
    CloneBuffController::Instance().SetBuffAsset(nullptr);
}

}  // namespace game
