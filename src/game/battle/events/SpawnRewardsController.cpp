/*
 * Places rewards in rounds and keeps a holder for each buff or item reward until it ends. An
 * update first advances the holders, which may free places, and then runs the delay to the next
 * round unless the limit is reached. A try draws a free point, then a reward that may appear now.
 * A holder that ends is taken off the list through its OnEnd event.
 */
#include "game/battle/events/SpawnRewardsController.h"

#include "engine/core/Log.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/events/SpawnRewardPoints.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/GiveBuffRewardData.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"

namespace game {

REGISTER_KIND(SpawnRewardsController);

void SpawnRewardsController::Init() {
    const QuestAsset* quest = QuestsController::Instance().TryGetCurrentQuestAsset();
    // Without a quest no points are created, and Update does nothing.
    if (!quest) return;
    _rewardsDatas = &quest->SpawnRewardsDatas;
    _activateConditionSubscriber.Init(_rewardsDatas->ActivateCondition, {}, {});
    if (const auto& prefab = _rewardsDatas->SpawnRewardPointsPrefab) _rewardPoints = prefab.Instantiate(&Owner());
}

void SpawnRewardsController::Update(float delta) {
    // While the condition is not met the holders are not advanced either, so the rewards'
    // lifetimes stand still.
    if (!_rewardPoints || !_activateConditionSubscriber.IsReady()) return;
    UpdateHolders(delta);
    if (IsFull()) return;
    // Not reached while full, so a place that comes free waits a whole delay. With a limit of 2,
    // one try a round, a delay of 10 and a lifetime of 60, rewards come at about 10 and 20
    // seconds; left untaken, the first goes at 70 and the next comes at 80.
    if (!_trySpawnWaitTimeLogic.IsWait()) _trySpawnWaitTimeLogic.Start(_rewardsDatas->DelayTrySpawnReward);
    _trySpawnWaitTimeLogic.TryUpdateWait(delta, [this] { SpawnRound(); });
}

void SpawnRewardsController::OnDestroy() {
    // Drops the holders' subscriptions, so that items destroyed later do not call back.
    for (const HolderEntry& entry : _holders) entry.holder->Clear();
    _holders.clear();
}

void SpawnRewardsController::UpdateHolders(float delta) {
    for (auto next = _holders.begin(); next != _holders.end();) {
        // Held and stepped past first, as a holder that ends takes its entry out of the list.
        const std::shared_ptr<SpawnRewardHolder> holder = (next++)->holder;
        holder->DoUpdate(delta);
    }
}

bool SpawnRewardsController::IsFull() const {
    return std::ssize(_holders) >= _rewardsDatas->MaxCountSpawnRewards;
}

void SpawnRewardsController::SpawnRound() {
    // A failed try counts too, so the loop ends even when no point is free.
    for (int tries = 0; tries < _rewardsDatas->CountSpawnRewardsAtTime && !IsFull(); ++tries) TrySpawnReward();
}

void SpawnRewardsController::TrySpawnReward() {
    Object* point = DrawFreePoint();
    const SpawnRewardData* data = point ? DrawReward() : nullptr;
    if (!data) return;
    if (!data->PickUpItemPrefab) {
        Log::Error("SpawnRewardsController: PickUpItemPrefab is null");
        return;
    }
    AbstractPickUpItem& item = data->PickUpItemPrefab.Instantiate(point);
    item.TryInit(data->RewardData, data->TeleportDestinationType);

    const float lifeTime = _rewardsDatas->LifeTimeReward;
    // Only these two kinds get a holder; another reward takes up neither its point nor a place in
    // the limit.
    if (const auto buffReward = std::dynamic_pointer_cast<GiveBuffRewardData>(data->RewardData)) {
        AddHolder(std::make_shared<BuffSpawnRewardHolder>(item, buffReward, *point, lifeTime));
    } else if (RewardExtensions::TryGetRewardData<GiveItemsRewardData>(data->RewardData)) {
        AddHolder(std::make_shared<ItemsSpawnRewardHolder>(item, data->RewardData, *point, lifeTime));
    }
}

Object* SpawnRewardsController::DrawFreePoint() const {
    std::vector<Ref<Object>> freePoints = _rewardPoints->Points();
    for (const HolderEntry& entry : _holders) std::erase(freePoints, entry.holder->Point);
    const Ref<Object>* drawn = Helper::Random(freePoints);
    return drawn ? drawn->Get() : nullptr;
}

const SpawnRewardData* SpawnRewardsController::DrawReward() const {
    // Pointers into the quest's data, so the result stays usable after this list is gone.
    std::vector<const SpawnRewardData*> candidates;
    for (const SpawnRewardData& data : _rewardsDatas->RewardDatas) {
        if (CanSpawn(data.RewardData)) candidates.push_back(&data);
    }
    const SpawnRewardData* const* drawn = Helper::GetRandomByWeight(candidates);
    return drawn ? *drawn : nullptr;
}

bool SpawnRewardsController::CanSpawn(const Reward& reward) const {
    // Compares the shared pointers, not the contents, so two entries with like rewards may lie
    // side by side.
    if (std::ranges::any_of(_holders, [&](const HolderEntry& entry) { return entry.holder->RewardData == reward; })) {
        return false;
    }
    const auto* buffReward = dynamic_cast<const GiveBuffRewardData*>(reward.get());
    // The test of the asset is what lets BuffSpawnRewardHolder dereference it later.
    return !buffReward || (buffReward->BuffAsset() && BuffController::Instance().CanAddBuff(*buffReward->BuffAsset()));
}

void SpawnRewardsController::AddHolder(std::shared_ptr<SpawnRewardHolder> holder) {
    // Subscribed before the holder is moved into its entry below.
    Subscription end = holder->OnEnd.Subscribe([this](SpawnRewardHolder& ended) {
        _holders.remove_if([&](const HolderEntry& entry) { return entry.holder.get() == &ended; });
    });
    _holders.push_back({std::move(holder), std::move(end)});
}

}  // namespace game
