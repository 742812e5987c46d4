/*
 * Draws a buff that can be added now, puts it on a rewarded-video button and keeps it there for a
 * limited time. ShowButton starts or renews the offer, Update runs the two clocks, and
 * CanShowButton reads them for the button logic. The offer running out or a watched video starts
 * the cooldown, and no buff is drawn while that lasts.
 */
#include "game/ads/offers/AdsBuffButtonController.h"

#include "engine/content/Fields.h"
#include "game/ads/AdsController.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/framework/Helper.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(AdsBuffButtonController);

void AdsBuffButtonController::Describe(Fields& fields) {
    fields.Add("_lifeTimeButton", _lifeTimeButton);
    fields.Add("_cooldown", _cooldown);
    fields.Add("_source", _source);
}

void AdsBuffButtonController::Init() {
    _adsButtonLogic.Init(
        UIFactory::Instance().CreateAdsBuffButton(), {}, nullptr, [this] { return CanShowButton(); }, "buff_button",
        _source, "", 0);
    // Without a current quest _datas stays null, and ShowButton then starts no offer.
    if (const QuestAsset* quest = QuestsController::Instance().TryGetCurrentQuestAsset()) {
        _datas = &quest->AdsBuffButtonDatas;
    }
    Listen(BuffController::Instance().OnBuffAdded, [this](const BuffAsset&) { OnBuffAdded(); });
}

void AdsBuffButtonController::ShowButton() {
    // Only a new offer needs ready ads and a draw. One that is still running goes straight to the
    // restart of its clock.
    if (!_waitTimeLogic.IsWait()) {
        if (!_datas || !AdsController::Instance().AdsRewardedLogic().IsConditionReady()) return;
        const AdsBuffButtonData* data = _cooldownLogic.IsWait() ? nullptr : DrawBuff();
        if (!data) return;
        SetContent(*data);
    }
    _waitTimeLogic.Clear();
    _waitTimeLogic.Start(_lifeTimeButton);
}

void AdsBuffButtonController::Update(float delta) {
    // Comes before the clock's own step, so an offer whose buff can no longer be added is
    // withdrawn in this same frame.
    if (!_isBuffReady) _waitTimeLogic.Clear();
    _waitTimeLogic.TryUpdateWait(delta, [this] { _cooldownLogic.Start(_cooldown); });
    _adsButtonLogic.DoUpdate(delta);
    _cooldownLogic.TryUpdateWait(delta);
}

const AdsBuffButtonData* AdsBuffButtonController::DrawBuff() const {
    std::vector<const AdsBuffButtonData*> candidates;
    for (const AdsBuffButtonData& data : _datas->Datas) {
        if (data.BuffAsset && BuffController::Instance().CanAddBuff(*data.BuffAsset)) candidates.push_back(&data);
    }
    // The result points into the local vector, so the entry's address is read out before
    // returning. The entry itself belongs to _datas and stays valid.
    const AdsBuffButtonData* const* drawn = Helper::GetRandomByWeight(candidates);
    return drawn ? *drawn : nullptr;
}

void AdsBuffButtonController::SetContent(const AdsBuffButtonData& data) {
    const BuffAsset& buff = *data.BuffAsset;
    _currentBuff = &buff;
    // Has to be true before the next Update, which would otherwise clear the clock of the new
    // offer.
    _isBuffReady = true;
    if (_currentBuffView) _currentBuffView->Destroy();

    // The buff is captured rather than read from _currentBuff, which a later draw may have
    // replaced by the time the video ends.
    _adsButtonLogic.SetOnAdsView([controller = Ref(this), &buff] { OnAdsView(controller, buff); });
    _adsButtonLogic.SetItemId(buff.Id);
    _adsButtonLogic.SetValue(buff.AnalyticsValue);
    _adsButtonLogic.SetIcon(buff.Icon);
    _adsButtonLogic.SetAdditionalText(buff.GetAdditionalText());
    if (data.ViewPrefab) _currentBuffView = data.ViewPrefab.Instantiate(_adsButtonLogic.DummyAdditiveViewButton());
    ProxyAnalytics::RewardedVideoShown(buff.Id, _source, buff.Id, buff.AnalyticsValue);
}

bool AdsBuffButtonController::CanShowButton() const {
    return _currentBuff && !_cooldownLogic.IsWait() && _waitTimeLogic.IsWait();
}

void AdsBuffButtonController::OnBuffAdded() {
    // _currentBuff is set whenever this clock runs, because SetContent comes before its first
    // start.
    if (_waitTimeLogic.IsWait()) _isBuffReady = BuffController::Instance().CanAddBuff(*_currentBuff);
}

void AdsBuffButtonController::OnAdsView(Ref<AdsBuffButtonController> controller, const BuffAsset& buff) {
    if (controller) {
        controller->_waitTimeLogic.Clear();
        controller->_cooldownLogic.Start(controller->_cooldown);
    }
    BuffController& buffs = BuffController::Instance();
    // The check made at the draw may be out of date by now. If so, neither the buff nor the
    // statistic is added.
    if (!buffs.CanAddBuff(buff)) return;
    buffs.AddBuff(buff);
    StatisticController::Instance().AddBuff(buff);
}

}  // namespace game
