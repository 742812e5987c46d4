/*
 * Grants the premium rewards of one season. If a live controller holds that season, the season
 * itself is told; otherwise the flag is written straight into the saved state under the season's
 * id.
 */
#include "game/progression/battle_pass/ActivateBattlePassRewardData.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(ActivateBattlePassRewardData);

void ActivateBattlePassRewardData::Describe(Fields& fields) {
    fields.Add("_battlePassSeasonAsset", _battlePassSeasonAsset);
}

void ActivateBattlePassRewardData::GiveReward() {
    if (!_battlePassSeasonAsset) {
        Log::Error("ActivateBattlePassRewardData: BattlePassSeasonAsset is null");
        return;
    }

    const std::string& id = _battlePassSeasonAsset->Id;
    // IsAwake is asked first because Instance would search for a controller, or even create one,
    // just to hand out a reward.
    BattlePassSeason* season =
        BattlePassController::IsAwake() ? BattlePassController::Instance().TryGetSeason(id) : nullptr;
    if (season) {
        season->ActivatePremium();
    } else {
        // The entry is made if the save has none, so the reward can come before the season does.
        Facade::State().BattlePassState.SeasonStates.GetOrCreateNew(id).HasPremium = true;
    }
}

}  // namespace game
