/*
 * Runs two independent chest offers, one for gems and one for passive income, on the same Offer
 * code. A TryShow call has to pass CanShow, takes its amount from the highest tier reached,
 * restarts the clocks and fills the chest. Update then counts down to hiding while the chest is
 * busy, and up toward the cooldown while it is not.
 */
#include "game/ads/offers/AdsChestController.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/AdsController.h"
#include "game/ads/offers/AdsChest.h"

namespace game {

REGISTER_KIND(AdsChestController);

void AdsChestRewardData::Describe(Fields& fields) {
    fields.Require("Condition", Condition);
    fields.Add("Value", Value);
}

void AdsChestController::Describe(Fields& fields) {
    fields.Add("_lifeTimeGemChest", _gem.lifeTime);
    fields.Add("_cooldawnGemChest", _gem.cooldown);
    fields.Add("_gemChestRewardDatas", _gem.rewardDatas);
    fields.Add("_gemChestDummy", _gem.dummy);
    fields.Add("_gemChestPrefab", _gem.prefab);
    fields.Add("_gemChestIcon", _gem.icon);
    fields.Add("_gemChestPlacement", _gem.placement);
    fields.Add("_lifeTimePassiveIncomeChest", _passiveIncome.lifeTime);
    fields.Add("_cooldawnPassiveIncomeChest", _passiveIncome.cooldown);
    fields.Add("_passiveIncomeChestRewardDatas", _passiveIncome.rewardDatas);
    fields.Add("_passiveIncomeChestDummy", _passiveIncome.dummy);
    fields.Add("_passiveIncomeChestPrefab", _passiveIncome.prefab);
    fields.Add("_passiveIncomeChestIcon", _passiveIncome.icon);
    fields.Add("_passiveIncomeChestPlacement", _passiveIncome.placement);
}

void AdsChestController::Init() {
    _gem.Init();
    _passiveIncome.Init();
}

void AdsChestController::TryShowGemChest(ItemInstance reward) {
    if (!_gem.CanShow() || reward.Count <= 0) return;
    // The clocks restart before the tier is known, so a gem try that reaches no tier still uses up
    // the cooldown. The passive income try returns before its restart in that case.
    _gem.RestartTimers();
    reward.Count = _gem.TierValue();
    if (reward.Count >= 1) _gem.Show(reward);
}

void AdsChestController::TryShowPassiveIncomeChest(const ItemAsset& itemAsset) {
    if (!_passiveIncome.CanShow()) return;
    const int value = _passiveIncome.TierValue();
    if (value < 1) return;
    _passiveIncome.RestartTimers();
    _passiveIncome.Show({.ItemAsset = &itemAsset, .Count = static_cast<double>(value)});
}

void AdsChestController::Update(float delta) {
    _gem.Update(delta);
    _passiveIncome.Update(delta);
}

void AdsChestController::Offer::Init() {
    // Begins with the cooldown already served, so the first offer does not have to wait for it.
    timeAfterHide = cooldown;
    if (!prefab || !dummy) {
        Log::Error("AdsChestController: Chest prefab or dummy is null");
        return;
    }
    chest = prefab.Instantiate(dummy->Position(), dummy->Rotation());
    chest->Init(placement);
    chest->Hide(/*withAnimation=*/false);
}

void AdsChestController::Offer::Update(float delta) {
    // There is no chest when Init found no prefab or dummy. CanShow turns such an offer down too.
    if (!chest) return;
    if (!chest->IsBusy()) {
        timeAfterHide += delta;
        return;
    }
    // timeAfterHide stands still at 0 while the chest is busy, so the cooldown counts from the
    // hiding. With the defaults of 60 and 30, an unwatched chest can return about 90 seconds after
    // it was shown.
    timeToHide -= delta;
    if (timeToHide <= 0) chest->Hide(/*withAnimation=*/true);
}

bool AdsChestController::Offer::CanShow() const {
    return AdsController::Instance().AdsRewardedLogic().IsConditionReady() && chest && !chest->IsBusy() &&
           timeAfterHide >= cooldown;
}

void AdsChestController::Offer::RestartTimers() {
    timeAfterHide = 0;
    timeToHide = lifeTime;
}

int AdsChestController::Offer::TierValue() const {
    int value = 0;
    for (const AdsChestRewardData& tier : rewardDatas) {
        // Stops at the first tier that is not ready. With values 5, 10 and 20, where only the
        // second is not ready, the result is 5.
        if (!tier.Condition->IsReady()) break;
        value = tier.Value;
    }
    return value;
}

void AdsChestController::Offer::Show(const ItemInstance& reward) {
    chest->SetContent(reward, icon);
    chest->Show();
}

}  // namespace game
