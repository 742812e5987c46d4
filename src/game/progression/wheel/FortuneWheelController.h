#pragma once

#include "game/framework/Singleton.h"
#include "game/progression/wheel/FortuneWheelRewardCompiler.h"

namespace game {

struct ItemInstance;

/// Knows what is on the fortune wheel, and where the next spin will stop.
class FortuneWheelController : public Singleton<FortuneWheelController> {
public:
    void Init();

    const std::vector<FortuneWheelReward>& Rewards() const { return _rewardCompiler.Rewards(); }
    bool IsRewardsReady() const { return _rewardCompiler.IsRewardsReady(); }
    const ItemInstance& SpinCost() const;

    /// -1 and null while no outcome is drawn.
    int NextRewardIndex() const { return _nextRewardIndex; }
    const FortuneWheelReward* NextReward() const;

    /// Pays the outcome, refills its slot and draws the next.
    void GiveReward();
    void UpdateNextReward();
    void TryOpenWindow() const;

private:
    FortuneWheelRewardCompiler _rewardCompiler;
    int _nextRewardIndex = -1;
};

}  // namespace game
