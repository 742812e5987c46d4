/*
 * Gathers income on one repeating wait and offers it on another, both driven by `DoUpdate`. The
 * offer appears once at least 1 has gathered; the player's entry then pays out the whole part,
 * hides the offer and starts its wait again. The amount lives in the saved state, while the rate
 * is held here and has to be added after construction.
 */
#include "game/economy/income/PassiveIncomeLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsController.h"
#include "game/ads/offers/AdsChestController.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/framework/Helper.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/framework/TransformExtensions.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

// The item, the checker and the text are required because the logic follows them without a null
// check.
void PassiveIncomeData::Describe(Fields& fields) {
    fields.Require("ItemAsset", ItemAsset);
    fields.Require("PlayerChecker", PlayerChecker);
    fields.Add("HideObjects", HideObjects);
    fields.Require("Text", Text);
    fields.Add("MaxTime", MaxTime);
    fields.Add("MaxInfoObject", MaxInfoObject);
    fields.Add("BaseInfoIcon", BaseInfoIcon);
}

PassiveIncomeLogic::PassiveIncomeLogic(const PassiveIncomeData& data)
    : _data(data),
      _state(Facade::State().PassiveIncomeState.TryGetOrCreateNew(data.ItemAsset->Id)),
      _playerEntered(data.PlayerChecker->OnPlayerEnter.Subscribe([this] { CollectIncome(); })) {
    // Below 1, this hides the offer and starts the wait to show it. With 1 or more saved, the
    // objects stay as the scene has them and that wait is not started.
    TryHideIncomeTrigger();
    _addIncomeLogic.Start(Facade::Settings().AddPassiveIncomeInterval);
}

void PassiveIncomeLogic::AddIncomePerSecond(double count) {
    _currentIncomePerSecond += count;
    _data.Text->SetText(NumberFormatUtils::General(_currentIncomePerSecond) + "/s");
}

void PassiveIncomeLogic::ForceShowIncomeTrigger() {
    // Added before the call below, which would hide the offer again if less than 1 had gathered.
    _state.CurrentIncome += 1;
    ShowIncomeTrigger();
}

void PassiveIncomeLogic::DoUpdate(float delta) {
    _showTriggerObjectLogic.TryUpdateWait(delta, [this] { ShowIncomeTrigger(); });
    _addIncomeLogic.TryUpdateWait(delta, [this] { AddIncome(); });
}

void PassiveIncomeLogic::AddIncome() {
    // The cap follows the current rate: at 3 per second and a `MaxTime` of 5 it is 15, so 14 grows
    // to 15 and not to 17.
    _state.CurrentIncome = std::min(_state.CurrentIncome + _currentIncomePerSecond, MaxIncome());
    // The wait is started again by hand at each round; without this, income would be added once
    // and then stop.
    _addIncomeLogic.Start(Facade::Settings().AddPassiveIncomeInterval);
    UpdateMaxInfo();
}

void PassiveIncomeLogic::CollectIncome() {
    // Pays whole items and keeps the rest: 7.8 gives 7 and leaves 0.8 for the next time.
    const double whole = std::floor(_state.CurrentIncome);
    if (const Ref<Player>& player = _data.PlayerChecker->PlayerNeaby()) {
        const auto reward = std::make_shared<GiveItemsRewardData>();
        reward->InitItems({{_data.ItemAsset, whole}});
        player->Collector().Collect(reward, /*isClear=*/false);
    }
    // Lowered before the event and the hiding below, so listeners and the "full" sign see what is
    // left.
    _state.CurrentIncome -= whole;
    OnIncomeCollected.Raise(*_data.ItemAsset);
    _showTriggerObjectLogic.Clear();
    HideIncomeTrigger();
    AdsChestController::Instance().TryShowPassiveIncomeChest(*_data.ItemAsset);
    AdsController::Instance().AdsInterstitialLogic().ShowInterstitialIfPossible(
        {}, "passive_income", AdsInterstitialLogic::AfterTimeInterstitialPossibleSource, /*isForce=*/false);
}

void PassiveIncomeLogic::ShowIncomeTrigger() {
    // With less than 1 gathered, this restarts the wait instead of showing, so the check repeats
    // until there is something to offer.
    if (TryHideIncomeTrigger()) return;
    _showTriggerObjectLogic.Clear();
    TransformExtensions::SetActive(_data.HideObjects, true);
}

bool PassiveIncomeLogic::TryHideIncomeTrigger() {
    if (_state.CurrentIncome >= 1) return false;
    HideIncomeTrigger();
    return true;
}

void PassiveIncomeLogic::HideIncomeTrigger() {
    TransformExtensions::SetActive(_data.HideObjects, false);
    UpdateMaxInfo();
    _showTriggerObjectLogic.Start(Facade::Settings().ShowPassiveIncomeInterval);
}

void PassiveIncomeLogic::UpdateMaxInfo() const {
    // The rate is tested too, since with a rate of 0 the cap is 0 and an empty store would count
    // as full.
    Helper::SafeSetActive(_data.MaxInfoObject, _currentIncomePerSecond > 0 && _state.CurrentIncome >= MaxIncome());
}

}  // namespace game
