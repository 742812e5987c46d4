/*
 * Runs the reward window from opening to claim. Init wires the buttons once, SetContent supplies
 * the quest, and OnShow dims the background and starts a delay, at whose end DoUpdate calls
 * ShowWindow. From there the two subclasses time the buttons in their own ways, both through the
 * virtual CanShowAdsButton and UpdateGeneralButton. Either button claims the reward from the quest
 * and then runs the owner's callback. Clear undoes what OnShow did to the surroundings.
 */
#include "game/progression/quests/MiniQuestRewardLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ProgressRVButton.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/battle_pass/ShowBattlePassGiveScore.h"
#include "game/progression/quests/IChangeSortingOrder.h"
#include "game/progression/quests/IQuestView.h"
#include "game/progression/quests/MiniQuestsProgressUI.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/windows/FadeBackgroundUI.h"

namespace game {

void MiniQuestRewardLogic::Init(const MiniQuestRewardWindowData& data, Action onGeneralButtonClicked,
                                Action onRewardVideoComplete) {
    // Keeps the first data and callbacks, and prevents a second click subscription that would
    // claim twice.
    if (_isInit) return;
    _data = data;
    _onGeneralButtonClicked = std::move(onGeneralButtonClicked);
    _onRewardVideoComplete = std::move(onRewardVideoComplete);

    // A weak pointer, so a video that ends after this object is gone does nothing. It is empty
    // unless a shared_ptr already owns the object when Init runs, and then no video would be
    // rewarded.
    const auto onWatched = [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->OnRewardVideoComplete();
    };
    _data.AdsRewardButton->Init(nullptr);
    _adsButtonLogic.Init(
        *_data.AdsRewardButton, onWatched, nullptr, [this] { return CanShowAdsButton(); }, _data.Placement,
        _data.Source, StatisticController::Instance().GetLastMiniQuestCompleted(), 0);
    _adsButtonLogic.IgnoreAdsRewardedCondition();
    _generalClicks = _data.GeneralRewardButton->Clicked.Subscribe([this] { OnGeneralButtonClicked(); });
    if (_data.ShowBattlePassGiveScore) _data.ShowBattlePassGiveScore->Init();
    _isInit = true;
}

void MiniQuestRewardLogic::SetContent(std::shared_ptr<IQuestView> questView,
                                      Ref<IChangeSortingOrder> changeSortingOrder, Ref<MiniQuestsProgressUI> progress) {
    _questView = std::move(questView);
    _changeSortingOrder = changeSortingOrder;
    _miniQuestsProgress = progress;

    const Reward reward = _questView->GetCurrentRewardData();
    RewardExtensions::UpdateRewardItemCells(_data.RewardItemCells, reward);
    const std::vector<ItemInstance> items = RewardExtensions::GetItems(reward);
    // The icon is optional and shows only the first item; a reward without items leaves the old
    // sprite.
    if (_data.RewardIcon && !items.empty()) _data.RewardIcon->SetSprite(items.front().ItemAsset->RewardIcon);
}

void MiniQuestRewardLogic::OnShow() {
    // Filled again, since the quest's earliest open reward may have changed after SetContent.
    RewardExtensions::UpdateRewardItemCells(_data.RewardItemCells, _questView->GetCurrentRewardData());
    // Hidden on each opening, because the countdown that showed it last time leaves it active.
    _data.GeneralRewardButton->Owner().SetActive(false);
    _data.FadeBackgroundUI->StartFadeIn();
    _changeSortingOrder->SetForwardOrder();
    _miniQuestsProgress->ScaleUpObject().ScaleUp();

    // Read at each opening, as Init runs once and its id would go stale with the next completed
    // mini-quest.
    const std::string itemId = StatisticController::Instance().GetLastMiniQuestCompleted();
    _adsButtonLogic.SetItemId(itemId);
    ProxyAnalytics::RewardedVideoShown(_data.Placement, _data.Source, itemId, 0);
    _startShowWindowLogic.Start(_data.ShowWindowDelay);

    BattlePassSeason* season = BattlePassController::FindCurrentSeason();
    if (_data.ShowBattlePassGiveScore && season) {
        _data.ShowBattlePassGiveScore->SetContent(*season, _questView->GetCurrentBattlePassRewardPoints());
    }
}

void MiniQuestRewardLogic::ShowWindow() {
    _data.WindowScaleUpObject->ClearScaleUpAndDown();
    _data.WindowScaleUpObject->ScaleUp();
    _canShowAdsButton = true;
    if (_data.ShowBattlePassGiveScore) _data.ShowBattlePassGiveScore->StartShowProgress();
}

void MiniQuestRewardLogic::DoUpdate(float delta) {
    _adsButtonLogic.DoUpdate(delta);
    _startShowWindowLogic.TryUpdateWait(delta, [this] { ShowWindow(); });
}

void MiniQuestRewardLogic::Clear() {
    // Must be false before UpdateAdsButtonView below, which can then find the button no longer
    // allowed. Both subclasses also require this flag.
    _canShowAdsButton = false;
    _data.FadeBackgroundUI->StartFadeOut();
    _data.WindowScaleUpObject->ClearScaleUpAndDown();
    _adsButtonLogic.UpdateAdsButtonView();
    _changeSortingOrder->SetDefaultOrder();
    _miniQuestsProgress->ScaleUpObject().ScaleDown();
    if (_data.ShowBattlePassGiveScore) _data.ShowBattlePassGiveScore->Clear();
}

// The caller owns the countdown and must start it; until then the button stays hidden.
void MiniQuestRewardLogic::UpdateGeneralButton(WaitTimeLogic& countdown, float delta) const {
    countdown.TryUpdateWait(delta, [this] { _data.GeneralRewardButton->Owner().SetActive(true); });
}

void MiniQuestRewardLogic::OnRewardVideoComplete() {
    // Claims before the callback, so the owner finds the reward already given.
    _questView->CollectRewardMiniQuest(MiniQuestGiveRewardType::ByClick);
    _onRewardVideoComplete();
}

void MiniQuestRewardLogic::OnGeneralButtonClicked() {
    _questView->CollectRewardMiniQuest(MiniQuestGiveRewardType::Auto);
    _onGeneralButtonClicked();
}

void HideAdsButton_MiniQuestRewardLogic::ShowWindow() {
    MiniQuestRewardLogic::ShowWindow();
    _currentAdsTime = _data.AdsButtonTime;
    // A step of 0 draws the untouched progress at once. It also starts the plain button's
    // countdown if AdsButtonTime is 0, when DoUpdate would never call UpdateAdsTime and the button
    // would never come.
    UpdateAdsTime(0);
}

void HideAdsButton_MiniQuestRewardLogic::DoUpdate(float delta) {
    MiniQuestRewardLogic::DoUpdate(delta);
    // Tested after the base step, which may just have called ShowWindow. Once the time is used up
    // the test fails, so the countdown to the plain button is started only once.
    if (CanShowAdsButton()) UpdateAdsTime(delta);
    UpdateGeneralButton(_showGeneralButtonLogic, delta);
}

void HideAdsButton_MiniQuestRewardLogic::UpdateAdsTime(float delta) {
    _currentAdsTime -= delta;
    // Progress is the time elapsed: with 3 seconds in all and 2 left, it is 1 of 3.
    _data.AdsRewardButton->SetProgress(_data.AdsButtonTime - _currentAdsTime, _data.AdsButtonTime);
    if (_currentAdsTime <= 0) _showGeneralButtonLogic.Start(_data.HideAdsButtonTime);
}

void HideAdsButton_MiniQuestRewardLogic::Clear() {
    MiniQuestRewardLogic::Clear();
    _showGeneralButtonLogic.Clear();
}

void NotHideAdsButton_MiniQuestRewardLogic::ShowWindow() {
    MiniQuestRewardLogic::ShowWindow();
    // Both delays count from here, not from the opening: with 1 for the video button and 3 for the
    // plain one, they come 2 seconds apart.
    _showGeneralButtonLogic.Start(_data.DelayShowGeneralButton);
    _showAdsButtonLogic.Start(_data.DelayShowAdsButton);
}

void NotHideAdsButton_MiniQuestRewardLogic::DoUpdate(float delta) {
    MiniQuestRewardLogic::DoUpdate(delta);
    UpdateGeneralButton(_showGeneralButtonLogic, delta);
    // Sets this class's own flag, distinct from the base's private one of the same name; the video
    // button needs both.
    _showAdsButtonLogic.TryUpdateWait(delta, [this] { _canShowAdsButton = true; });
}

void NotHideAdsButton_MiniQuestRewardLogic::Clear() {
    MiniQuestRewardLogic::Clear();
    // Reset for the next opening, or the video button would skip its delay.
    _canShowAdsButton = false;
    _showAdsButtonLogic.Clear();
    _showGeneralButtonLogic.Clear();
}

}  // namespace game
