#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/pickups/PickUpCollectorData.h"
#include "game/scene/CustomEffectData.h"

namespace game {

class LootContainer;
class PickUpCounter;

/// The player's collector. It draws in the pick-ups that touch the trigger on its object, opens the loot
/// containers that do, one at a time, and shows what was gained.
class PickUpCollector : public Component, public IPickUpCollector {
public:
    void Describe(Fields& fields) override;

    /// Null until it is created.
    const std::shared_ptr<game::PickUpCollectorData>& PickUpCollectorData() const { return _pickUpCollectorData; }
    Ref<Object> PickUpPoint() const override { return _pickUpPoint; }
    bool CanPickUp() const { return true; }

    void Collect(const Reward& rewardData, bool isClear) override;

    /// A "+N" for each item. `isClear` makes no difference, here or in `Collect`.
    void UpdateView(const std::vector<ItemInstance>& items, bool isClear);
    void UpdateCounter(const std::vector<ItemInstance>& items);

    /// Collected items are not piled up on the player, so there is nothing to do.
    void UpdateStack(const ItemInstance& /*item*/) {}
    void ShowCollectEffect();

    /// Nothing unless the reward gives at least one item.
    static std::optional<std::vector<ItemInstance>> TryGetItems(const Reward& rewardData);

private:
    struct ContainerInReach {
        Ref<LootContainer> container;
        Subscription collected;
        Subscription destroyed;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update(float delta) override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    void AddContainer(LootContainer& container);
    void RemoveContainer(LootContainer& container);
    void StartNextContainer();
    void ResetWork();

    Ref<Object> _pickUpPoint;
    Ref<Object> _resourceCounterPoint;  ///< Where the "+N" starts.
    CustomEffectData _collectEffectData;

    std::shared_ptr<game::PickUpCollectorData> _pickUpCollectorData;
    Ref<PickUpCounter> _pickUpCounter;
    Ref<CustomEffect> _collectEffect;
    float _timeCollect = 0;  ///< Seconds of work on the current container.
    Ref<LootContainer> _currentContainer;
    std::vector<ContainerInReach> _containers;
};

}  // namespace game
