#pragma once

#include <list>
#include <memory>

#include "game/battle/events/SpawnRewardHolder.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/Singleton.h"

namespace game {

class SpawnRewardPoints;
struct SpawnRewardData;
struct SpawnRewardsData;

/// Keeps a few of the current quest's rewards lying on the arena, each on a point of its own and none of them twice.
/// A reward that is neither items nor a buff is placed and then forgotten, so its template must limit its life.
class SpawnRewardsController : public Singleton<SpawnRewardsController> {
public:
    void Init();

private:
    struct HolderEntry {
        std::shared_ptr<SpawnRewardHolder> holder;
        Subscription end;
    };

    void Update(float delta) override;
    void OnDestroy() override;

    void UpdateHolders(float delta);
    bool IsFull() const;
    void SpawnRound();
    void TrySpawnReward();
    Object* DrawFreePoint() const;
    const SpawnRewardData* DrawReward() const;
    bool CanSpawn(const Reward& reward) const;
    void AddHolder(std::shared_ptr<SpawnRewardHolder> holder);

    Ref<SpawnRewardPoints> _rewardPoints;
    const SpawnRewardsData* _rewardsDatas = nullptr;
    std::list<HolderEntry> _holders;
    WaitTimeLogic _trySpawnWaitTimeLogic;
    ConditionSubscriber _activateConditionSubscriber;
};

}  // namespace game
