/*
 * Declares the list row that ties one season level to its reward cells and passes clicks on to the
 * window or the level.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class BattlePassRewardCell;
class BattlePassRewardVideoCell;
class BattlePassSeasonLevel;
class BattlePassWindow;

/// A row of the season's list: the free reward or the video counter, and the premium reward.
class BattlePassLevelCell : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(BattlePassSeasonLevel& level, BattlePassWindow& window);
    void UpdateRewardVideoCell();
    void UpdateRewardCells();
    // Init listens to the level but not to the season, so the row's owner must call this and
    // ReactOnPremiumActivated. Both affect whether the video button shows.
    void ReactOnCurrentLevelChanged() { UpdateRewardVideoCell(); }
    void ReactOnPremiumActivated() { UpdateRewardVideoCell(); }

private:
    void InitRewardCell(BattlePassRewardCell& cell, bool isPremium);
    void OnVideoClicked();

    Ref<Label> _levelText;
    Ref<BattlePassRewardCell> _freeRewardCell;
    Ref<BattlePassRewardCell> _premiumRewardCell;
    Ref<BattlePassRewardVideoCell> _rewardVideoCell;
    Ref<Object> _canClaimView;

    Ref<BattlePassWindow> _window;
    Ref<BattlePassSeasonLevel> _level;
};

}  // namespace game
