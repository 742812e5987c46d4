#include "game/economy/pickups/PickUpCollector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"
#include "game/ui/hud/PickUpCounter.h"

namespace game {

REGISTER_KIND(PickUpCollector);

void PickUpCollector::Describe(Fields& fields) {
    fields.Add("_pickUpPoint", _pickUpPoint);
    fields.Add("_resourceCounterPoint", _resourceCounterPoint);
    fields.Add("_collectEffectData", _collectEffectData);
}

void PickUpCollector::OnCreate() {
    _pickUpCollectorData = std::make_shared<game::PickUpCollectorData>([this] { return !_pickUpPoint; }, this);
    _pickUpCounter = CloneFactory::CreatePickUpCounter(_resourceCounterPoint.Get());
}

void PickUpCollector::OnContactEnter(Collider& other) {
    auto* item = other.Get<AbstractPickUpItem>();
    if (item && item->CanCollectByPlayer()) item->SetCollector(_pickUpCollectorData);
}

void PickUpCollector::OnContactExit(Collider& other) {
    if (auto* item = other.Get<AbstractPickUpItem>()) item->ClearCollector(_pickUpCollectorData);
}

void PickUpCollector::Collect(const Reward& rewardData, bool /*isClear*/) {
    RewardManager::TryGiveReward(rewardData, ContextRewardData{.Collector = this});
}

void PickUpCollector::UpdateView(const std::vector<ItemInstance>& items, bool /*isClear*/) {
    UpdateCounter(items);
}

void PickUpCollector::UpdateCounter(const std::vector<ItemInstance>& items) {
    for (const ItemInstance& item : items) _pickUpCounter->UpdateCounter(item);
}

void PickUpCollector::ShowCollectEffect() {
    if (!_collectEffectData.Validate(false)) return;
    EffectController& effects = EffectController::Instance();
    if (_collectEffect) {
        effects.Restart(_collectEffect, _collectEffectData.Parent.Get(), _collectEffectData.SpawnPoint->Position());
    } else {
        _collectEffect = effects.Spawn(_collectEffectData);
    }
}

std::optional<std::vector<ItemInstance>> PickUpCollector::TryGetItems(const Reward& rewardData) {
    std::vector<ItemInstance> items = RewardExtensions::GetItems(rewardData);
    if (items.empty()) return std::nullopt;
    return items;
}

}  // namespace game
