#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

class BattlePassLevelCell;
class BattlePassLevelProgressBar;
class BattlePassProgressBar;
class BattlePassRewardPanel;
class BattlePassSeason;
class BattlePassSeasonLevel;

/// A season as a list of its levels, from which their rewards are claimed.
class BattlePassWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Later calls do nothing.
    void SetContent(BattlePassSeason& season);
    void Show();
    void Hide();

    /// Presents the reward. It is only given, and marked as claimed, when that panel closes.
    void TryClaimReward(BattlePassSeasonLevel& level, bool isPremium);

    Event<> OnClose;

private:
    void CreateLevelCells();
    void SnapToLevelCell();
    void TryShowUnlockPremium();
    void UpdateTimer();
    void UpdatePremiumViews();
    void UpdateBottomPanel();
    void OnCurrentLevelChanged();
    void OnPremiumActivated();

    float _startScrollSpeed = 10;
    Ref<Label> _seasonTimer;
    Ref<Button> _closeButton;
    Ref<BattlePassLevelProgressBar> _levelProgressBar;  ///< May be missing.
    Ref<BattlePassProgressBar> _progressBar;            ///< May be missing.
    Ref<BattlePassRewardPanel> _rewardPanel;
    Ref<ScrollView> _scrollRect;
    Ref<Object> _levelCellsHolder;
    Ref<RectTransform> _scrollHeader;  ///< May be missing.
    Template<BattlePassLevelCell> _levelCellPrefab;
    Ref<BattlePassLevelCell> _template;  ///< A stand-in for laying the window out, which play never shows.
    Ref<Object> _activePremiumView;
    Ref<Object> _notActivePremiumView;
    Ref<Object> _showUnlockView;  ///< Shown once in a season, and left on until the window next opens.
    Ref<Object> _bottomPanelView;
    float ShowBottonPanelValue = 0.1f;  ///< The scroll position, from 0 at the bottom, below which that panel hides.

    float _levelCellHeight = 0;
    float _scrollHeaderHeight = 0;
    Ref<BattlePassSeason> _season;
    std::vector<Ref<BattlePassLevelCell>> _levelCells;
    Task _snapCoroutine;
};

}  // namespace game
