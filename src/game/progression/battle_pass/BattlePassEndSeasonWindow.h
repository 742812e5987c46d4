#pragma once

#include "engine/scene/Template.h"
#include "game/ui/windows/PopupWindow.h"

namespace game {

class BattlePassSeason;
struct BattlePassReward;

class BattlePassEndSeasonRewardCell : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const BattlePassReward& reward);

private:
    Ref<Label> _text;
    Ref<Image> _icon;
};

/// Lists what was earned in a season that is over, and never claimed.
class BattlePassEndSeasonWindow : public PopupWindow {
public:
    void Describe(Fields& fields) override;
    void SetContent(BattlePassSeason& season);

    /// Raised as it closes. The listener gives the rewards.
    Event<BattlePassSeason&> OnRewardClaimed;

private:
    void PreClose() override;

    Ref<Object> _rewardCellsHolder;
    Template<BattlePassEndSeasonRewardCell> _rewardCellPrefab;

    Ref<BattlePassSeason> _season;
};

}  // namespace game
