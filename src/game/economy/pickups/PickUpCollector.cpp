/*
 * Links the player's trigger to pick-ups and loot containers. A pick-up that touches it is given
 * the shared collector data and does the rest itself, while containers wait in a list that Update
 * works through. The current container, its timer and the list belong together: ResetWork ends the
 * work on one container, and RemoveContainer also takes it off the list.
 */
#include "game/economy/pickups/PickUpCollector.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/economy/loot/LootContainer.h"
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
    // Pick-ups share this object and ask it whether the collector is dead, which it also is once
    // its pick-up point has gone.
    _pickUpCollectorData = std::make_shared<game::PickUpCollectorData>([this] { return !_pickUpPoint; }, this);
    _pickUpCounter = CloneFactory::CreatePickUpCounter(_resourceCounterPoint.Get());
}

void PickUpCollector::OnDisable() {
    // The list goes as well as the current work, so containers must make contact again before they
    // are opened.
    _containers.clear();
    ResetWork();
}

void PickUpCollector::Update(float delta) {
    if (!_currentContainer) StartNextContainer();
    if (!_currentContainer) return;
    // A container that can no longer be collected loses its progress, but stays in the list and
    // can be started again from zero.
    if (!_currentContainer->CanCollect()) return ResetWork();
    // The step that starts a container already counts: with steps of 0.5 seconds and a TimeCollect
    // of 2, the fourth step opens it.
    _timeCollect += delta;
    if (_timeCollect < _currentContainer->TimeCollect()) return;
    _currentContainer->EndCollect();
    // The timer and the current container are not cleared here. That is left to the OnCollect
    // subscription, or to the CanCollect check in the next step.
    _currentContainer->Collect();
}

void PickUpCollector::OnContactEnter(Collider& other) {
    auto* item = other.Get<AbstractPickUpItem>();
    if (item && item->CanCollectByPlayer()) {
        item->SetCollector(_pickUpCollectorData);
    } else if (auto* container = other.Get<LootContainer>(); container && container->CanCollect()) {
        AddContainer(*container);
    }
}

void PickUpCollector::OnContactExit(Collider& other) {
    // Passing its own data makes sure that leaving this trigger does not take the pick-up from
    // another collector.
    if (auto* item = other.Get<AbstractPickUpItem>()) item->ClearCollector(_pickUpCollectorData);
    if (auto* container = other.Get<LootContainer>()) RemoveContainer(*container);
}

void PickUpCollector::AddContainer(LootContainer& container) {
    // One entry for each container, so repeated contact adds no second pair of subscriptions.
    if (std::ranges::count(_containers, Ref<LootContainer>(container), &ContainerInReach::container) > 0) return;
    const auto remove = [this](LootContainer& gone) { RemoveContainer(gone); };
    _containers.push_back({container, container.OnCollect.Subscribe(remove), container.OnDestroyed.Subscribe(remove)});
}

void PickUpCollector::RemoveContainer(LootContainer& container) {
    // Only the current container resets the timer; when another one leaves, the work in progress
    // goes on.
    if (_currentContainer.Get() == &container) ResetWork();
    std::erase_if(_containers, [&](const ContainerInReach& entry) { return entry.container.Get() == &container; });
}

void PickUpCollector::StartNextContainer() {
    // The first in order of contact that can be collected now. Others are passed over but kept,
    // since they may become ready later.
    const auto next = std::ranges::find_if(
        _containers, [](const ContainerInReach& entry) { return entry.container && entry.container->CanCollect(); });
    if (next == _containers.end()) return;
    _currentContainer = next->container;
    _currentContainer->StartCollect();
}

void PickUpCollector::ResetWork() {
    _timeCollect = 0;
    // The container may have been destroyed in the meantime, and ResetWork also runs when there
    // was no work.
    if (_currentContainer) _currentContainer->EndCollect();
    _currentContainer = nullptr;
}

void PickUpCollector::Collect(const Reward& rewardData, bool /*isClear*/) {
    // RewardManager does the paying; the collector only names itself in the context.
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
    // One effect is spawned and then restarted for each later pick-up, so they do not pile up. If
    // it has gone, a new one is spawned.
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
