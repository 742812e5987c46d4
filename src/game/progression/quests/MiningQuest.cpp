/*
 * Turns inventory changes of one item into mini-quest progress, from `Prepare` until `Clear`. The
 * base class does the rest, from moving through the mini-quests to ending the quest.
 */
#include "game/progression/quests/MiningQuest.h"

#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestsState.h"

namespace game {

void MiningQuest::Prepare() {
    Quest::Prepare();
    // The base call above has given the logic its list and state, which this check reads. A
    // finished quest has no mini-quest to feed, so it does not listen.
    if (IsAllMiniQuestsComplete()) return;
    _inventoryChanges = InventoryManager::OnInventoryChanged().Subscribe(
        [this](const std::string& itemId, double delta) { OnInventoryChanged(itemId, delta); });
}

void MiningQuest::OnInventoryChanged(const std::string& itemId, double delta) {
    if (itemId != _miningAsset.ItemAsset->Id) return;
    _miniQuestsLogic.AddValue(delta);
    // The total takes whole units only: 2.7 adds 2 and -2.7 takes 2 away, while the mini-quest
    // gets the delta uncut.
    State().MiningCount = Helper::Truncate(State().MiningCount + std::trunc(delta));
    OnUpdated().Raise();
}

std::string MiningQuest::GetMiniQuestProgressText() const {
    return "Resources\n" + _miniQuestsLogic.GetProgressText() + _miningAsset.ItemAsset->GetIconString();
}

void MiningQuest::Clear() {
    Quest::Clear();
    _inventoryChanges = {};
}

}  // namespace game
