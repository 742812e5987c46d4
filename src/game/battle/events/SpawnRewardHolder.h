#pragma once

#include "engine/core/Ref.h"
#include "game/economy/rewards/RewardData.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class AbstractPickUpItem;
class GiveBuffRewardData;

/// Watches one pick-up on the field until it is taken, and removes it if its time runs out first.
class SpawnRewardHolder {
public:
    SpawnRewardHolder(AbstractPickUpItem& pickUpItem, Reward rewardData, Object& point, float lifeTime);
    virtual ~SpawnRewardHolder() = default;

    void DoUpdate(float delta);
    virtual bool NeedEnd() const { return false; }
    virtual void Clear() { _destruction = {}; }

    const Reward RewardData;
    const Ref<Object> Point;
    Event<SpawnRewardHolder&> OnEnd;

private:
    void End();
    void ForceEnd();

    Ref<AbstractPickUpItem> _pickUpItem;
    WaitTimeLogic _waitTimeLogic;
    Subscription _destruction;
};

class ItemsSpawnRewardHolder : public SpawnRewardHolder {
public:
    using SpawnRewardHolder::SpawnRewardHolder;
};

/// Ends as soon as its buff could no longer be taken.
class BuffSpawnRewardHolder : public SpawnRewardHolder {
public:
    BuffSpawnRewardHolder(AbstractPickUpItem& pickUpItem, std::shared_ptr<GiveBuffRewardData> rewardData, Object& point,
                          float lifeTime);

    bool NeedEnd() const override { return _needEnd; }
    void Clear() override;

private:
    std::shared_ptr<GiveBuffRewardData> _giveBuffRewardData;
    bool _needEnd = false;
    Subscription _addedBuffs;
};

}  // namespace game
