#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class BattlePassSeason;
class MoveParabolaItemUI;
class ProgressBarUI;
class ScaleUpObject;
struct BattlePassReward;

/// The view of a reward that lies ahead. Any of its parts may be missing.
struct BattlePassRewardCellData {
    void Describe(Fields& fields);
    void Show(const BattlePassReward& reward) const;

    Ref<Label> Header;
    Ref<Label> Description;
    Ref<Label> AdditionalText;
    Ref<Image> Icon;
    std::string UnlockBoolParametr = "Unlock";
    Ref<Animator> LockAnimator;
};

/// Shows, in a reward window, what its points will do for the season. It gives nothing itself. Times are unscaled
/// seconds.
class ShowBattlePassGiveScore : public Component {
public:
    static void TryShowAnimation(Ref<Animator> animator, const std::string& boolParametr, bool value);

    void Describe(Fields& fields) override;

    void Init();
    /// Comes before the points are given.
    void SetContent(BattlePassSeason& season, float addScore);
    void StartShowProgress();
    /// Back to how `SetContent` left it.
    void Clear();

private:
    void Update(float delta) override;
    void StartFilling();
    void UpdateFilling(float delta);
    void TryShowUnlock();
    void ShowBeforeAnimation();
    void ShowProgressText(float points);

    float _timeFillingProgress = 3;  ///< For a whole bar.
    float _moveItemTime = 1.5f;
    float _moveItemHeight = 100;
    float _showUnlockAfterFillingDelay = 0.5f;
    Ref<RectTransform> _toPointMoveItem;  ///< Must share the parent and the anchor of `_moveItem`.
    Ref<MoveParabolaItemUI> _moveItem;
    Ref<ScaleUpObject> _rewardScaleUpObject;  ///< May be missing.
    Ref<ProgressBarUI> _scoreProgressBar;
    BattlePassRewardCellData _freeRewardCellData;
    BattlePassRewardCellData _premiumRewardCellData;
    Ref<Label> _progressText;  ///< May be missing.
    Ref<Label> _addScoreText;
    Ref<Label> _nextLevelText;

    Ref<BattlePassSeason> _season;
    bool _isStartShow = false;
    bool _startShowFilling = false;
    bool _endShowFilling = false;
    float _maxFillAmount = 0;
    float _currentFillAmount = 0;
    float _lastFillAmount = 0;
    // Points within the level: before, after, and its span.
    float _lastProgressValue = 0;
    float _currentProgressValue = 0;
    float _needProgressValue = 0;
    WaitTimeLogic _startFillingLogic;
    WaitTimeLogic _showUnlockTimeLogic;
};

}  // namespace game
