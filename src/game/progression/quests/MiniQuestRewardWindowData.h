#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class FadeBackgroundUI;
class ProgressRVButton;
class RewardItemCell;
class ScaleUpObject;
class ShowBattlePassGiveScore;

/// The parts and the timing of a window that offers a mini-quest's reward. Times are unscaled seconds.
struct MiniQuestRewardWindowData {
    void Describe(Fields& fields);

    Ref<Image> RewardIcon;  ///< May be missing.
    std::vector<Ref<RewardItemCell>> RewardItemCells;
    Ref<ProgressRVButton> AdsRewardButton;
    Ref<Button> GeneralRewardButton;
    Ref<game::FadeBackgroundUI> FadeBackgroundUI;
    Ref<ScaleUpObject> WindowScaleUpObject;
    float ShowWindowDelay = 1;  ///< From opening to the content, from which the times below count.

    /// Whether the video button comes first and goes again, before the plain one shows.
    bool HideAdsButton = true;
    float AdsButtonTime = 3;
    float HideAdsButtonTime = 1;  ///< With neither button.

    // When the two buttons stay side by side.
    float DelayShowAdsButton = 1;
    float DelayShowGeneralButton = 3;

    Ref<game::ShowBattlePassGiveScore> ShowBattlePassGiveScore;  ///< May be missing.

    std::string Placement = "mini_quest_reward";
    std::string Source = "mini_quest_reward";
};

}  // namespace game
