/*
 * Builds one income logic for each configured line, moves them all forward at each update and
 * passes their collections on through its own event. `AddIncomePerSecond` runs `Init` itself,
 * while the other lookups search just what is already built. Each logic keeps a reference to its
 * configured entry, so that list must not change once `Init` has run.
 */
#include "game/economy/income/PassiveIncomeController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/rewards/RewardExtensions.h"

namespace game {

REGISTER_KIND(PassiveIncomeController);

void PassiveIncomeController::Describe(Fields& fields) {
    fields.Add("_passiveIncomeDatas", _passiveIncomeDatas);
    // Lookups stop at the first line with the item, so a second one would never get a rate. For
    // items A, B, A the counts are 2, 1, 2 and the check fails.
    const auto isAlone = [this](const PassiveIncomeData& data) {
        return std::ranges::count(_passiveIncomeDatas, data.ItemAsset, &PassiveIncomeData::ItemAsset) == 1;
    };
    fields.Check("_passiveIncomeDatas", std::ranges::all_of(_passiveIncomeDatas, isAlone), "lists an item twice");
}

void PassiveIncomeController::Init() {
    // The flag is set before the loop, so a call that comes back in while the lines are being
    // built returns at once.
    if (std::exchange(_isInit, true)) return;
    for (const PassiveIncomeData& data : _passiveIncomeDatas) {
        // A list never moves its elements as it grows, which the logic needs: it cannot be copied,
        // and its subscription holds its own address.
        Listen(_passiveIncomeLogics.emplace_back(data).OnIncomeCollected,
               [this](const ItemAsset& itemAsset) { OnIncomeCollected.Raise(itemAsset); });
    }
}

void PassiveIncomeController::AddIncomePerSecond(const ItemInstance& instance) {
    Init();
    if (!RewardExtensions::Validate(instance, /*canZero=*/false)) return;
    if (PassiveIncomeLogic* logic = FindOrLog(*instance.ItemAsset)) logic->AddIncomePerSecond(instance.Count);
}

void PassiveIncomeController::ForceShowIncomeTrigger(const ItemAsset& itemAsset) {
    if (PassiveIncomeLogic* logic = FindOrLog(itemAsset)) logic->ForceShowIncomeTrigger();
}

double PassiveIncomeController::GetCurrentIncomePerSecond(const ItemAsset& itemAsset) const {
    // Compares addresses, not ids.
    const auto found = std::ranges::find(_passiveIncomeLogics, &itemAsset, &PassiveIncomeLogic::ItemAsset);
    return found == _passiveIncomeLogics.end() ? 0 : found->CurrentIncomePerSecond();
}

void PassiveIncomeController::Update(float delta) {
    for (PassiveIncomeLogic& logic : _passiveIncomeLogics) logic.DoUpdate(delta);
}

PassiveIncomeLogic* PassiveIncomeController::FindOrLog(const ItemAsset& itemAsset) {
    const auto found = std::ranges::find(_passiveIncomeLogics, &itemAsset, &PassiveIncomeLogic::ItemAsset);
    if (found != _passiveIncomeLogics.end()) return &*found;
    Log::Error("Not found passiveIncomeLogic with itemAsset = {}", itemAsset.Id);
    return nullptr;
}

}  // namespace game
