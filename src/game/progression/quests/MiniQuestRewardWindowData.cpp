/*
 * Binds the window's parts and timings to their field names. Required parts are used by
 * MiniQuestRewardLogic without a null test, while the icon and the battle pass view are tested
 * there and may be left out.
 */
#include "game/progression/quests/MiniQuestRewardWindowData.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ProgressRVButton.h"
#include "game/progression/battle_pass/ShowBattlePassGiveScore.h"
#include "game/ui/widgets/RewardItemCell.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/windows/FadeBackgroundUI.h"

namespace game {

void MiniQuestRewardWindowData::Describe(Fields& fields) {
    fields.Add("RewardIcon", RewardIcon);
    fields.Add("RewardItemCells", RewardItemCells);
    fields.Require("AdsRewardButton", AdsRewardButton);
    fields.Require("GeneralRewardButton", GeneralRewardButton);
    fields.Require("FadeBackgroundUI", FadeBackgroundUI);
    fields.Require("WindowScaleUpObject", WindowScaleUpObject);
    fields.Add("ShowWindowDelay", ShowWindowDelay);
    // Decides which times matter. With the defaults, true brings the plain button 1 + 3 + 1 = 5
    // seconds after opening; false brings the video button after 1 + 1 = 2 and the plain one after
    // 1 + 3 = 4.
    fields.Add("HideAdsButton", HideAdsButton);
    fields.Add("AdsButtonTime", AdsButtonTime);
    fields.Add("HideAdsButtonTime", HideAdsButtonTime);
    fields.Add("DelayShowAdsButton", DelayShowAdsButton);
    fields.Add("DelayShowGeneralButton", DelayShowGeneralButton);
    fields.Add("ShowBattlePassGiveScore", ShowBattlePassGiveScore);
    fields.Add("Placement", Placement);
    fields.Add("Source", Source);
}

}  // namespace game
