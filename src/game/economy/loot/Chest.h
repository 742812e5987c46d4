#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/loot/LootContainer.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Opens its lid, scatters its items, then closes and hides.
class Chest : public LootContainer {
public:
    void Describe(Fields& fields) override;

    void SetRewardItems(std::vector<ItemInstance> rewards) { _rewards = std::move(rewards); }

    /// The opening alone: nothing of it is saved, and no respawn follows.
    void Open() { StartRoutine(OpenAndScatter()); }
    Object& SpawnLootDummy() const { return _spawnPositionItem ? *_spawnPositionItem : Owner(); }

protected:
    void GiveReward() override { Open(); }

private:
    Routine OpenAndScatter();
    void SpawnReward(Vec3 ground) const;
    void SpawnEffect(Template<> effect) const;

    std::vector<ItemInstance> _rewards;
    // The three waits of the opening, in scaled seconds.
    float _delaySpawnReward = 0.5f;
    float _delayToStartCloseAfterOpen = 2;
    float _delayDestroyAfterClose = 1;
    Ref<Object> _spawnPositionItem;
    Ref<Animator> _animator;
    Template<> _effectDeath;
    Template<> _effectOpen;
};

}  // namespace game
