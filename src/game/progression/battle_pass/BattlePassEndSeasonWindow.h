#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/windows/PopupWindow.h"

namespace game {

class BattlePassSeason;
struct BattlePassReward;

class BattlePassEndSeasonRewardCell : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const BattlePassReward& reward);

    /// Sends its prize flying from where it stands to the counters.
    void FlyToHud() const;

private:
    Ref<Label> _text;
    Ref<Image> _icon;
    const BattlePassReward* _reward = nullptr;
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
    std::vector<Ref<BattlePassEndSeasonRewardCell>> _rewardCells;

    Ref<BattlePassSeason> _season;
};

}  // namespace game
