#pragma once

#include <memory>

#include "game/conditions/ConditionSubscriber.h"
#include "game/economy/rewards/RewardData.h"

namespace game {

/// Something that the reward button can offer.
class AdsRewardButtonData {
public:
    void Describe(Fields& fields);

    /// Starts to watch its condition. `onCompleted` may be empty.
    void Subscribe(Action onCompleted);
    bool IsReady() const { return _conditionSubscriber && _conditionSubscriber->IsReady(); }

    /// What `Reward` really gives; empty if that is nothing.
    game::Reward ResolveReward() const;

    game::Condition Condition;
    const Sprite* Icon = nullptr;
    game::Reward Reward;

private:
    std::shared_ptr<ConditionSubscriber> _conditionSubscriber;
};

}  // namespace game
