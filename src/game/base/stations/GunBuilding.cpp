/*
 * Sells cannon shots for a price or for a video. Every frame, a built gun advances the paid wait,
 * refreshes its view and updates its ads and premium buttons. A paid and a free shot both go
 * through StartReload and then the Shoot routine; only the paid one withdraws the cost. The saved
 * reload end links these parts, since it blocks paid shots, switches the view to the timer and
 * opens the video offer.
 */
#include "game/base/stations/GunBuilding.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/ads/PremiumButtonUI.h"
#include "game/ads/PremiumButtonsManager.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/analytics/StatisticController.h"
#include "game/base/morph/GunMorpherSequence.h"
#include "game/base/stations/GunBuildingView.h"
#include "game/battle/enemies/CannonShotController.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/framework/Helper.h"
#include "game/framework/TransformExtensions.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(GunBuilding);

void GunBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Add("_playerChecker", _playerChecker);
    fields.Add("_gunBuildingView", _gunBuildingView);
    fields.Add("_gunMorpherSequence", _gunMorpherSequence);
    fields.Add("_hideObjectsDuringShoot", _hideObjectsDuringShoot);
    fields.Add("_adsPlayerChecker", _adsPlayerChecker);
    fields.Add("_dummyAdsButton", _dummyAdsButton);
    fields.Add("_placement", _placement);
    fields.Add("_itemId", _itemId);
}

void GunBuilding::OnInit() {
    if (_gunBuildingView) {
        _gunBuildingView->Init(_startShotLogic);
    } else {
        Log::Error("GunBuilding: _gunBuildingView is null");
    }
    // The view is passed on as the receiver of price updates, and a missing one has been logged
    // but does not stop the gun from working.
    _changeCostLogic.Init(Asset().UnlockGeneralCostConditionData, Asset().StartShotCost, Asset().ShotCost,
                          _gunBuildingView);
    InitAdsButton();
    // The base comes last, so the price, the view and the ads button are ready for whatever it
    // triggers.
    Building::OnInit();
}

void GunBuilding::InitAdsButton() {
    Ref<Object> canvas;
    RVButton& button = UIFactory::Instance().CreateAdsButton(_dummyAdsButton ? *_dummyAdsButton : Owner(), canvas);
    // The shot goes through a Ref that is tested when it runs, while the condition captures this
    // directly because the button logic is a member of the gun.
    _adsButtonLogic.Init(
        button, FreeShot(), _adsPlayerChecker, [this] { return CanShowAdsButtonByBuilding(); }, _placement,
        Facade::AdsSettings().SpaceAdsButtonSource, _itemId, 0);
    _adsButtonLogic.SetIcon(Asset().Sprite);
}

void GunBuilding::InitAfterBuildingComplete() {
    Building::InitAfterBuildingComplete();
    // Once the gun is gone the Ref is empty and the answer is false.
    const auto canShowAdsButton = [self = Ref<GunBuilding>(this)] { return self && self->CanAdsSpawnByUI(); };
    _premiumButtonUI = UIFactory::Instance().CreatePremiumButton(Asset().Sprite, FreeShot(), FreeShot(),
                                                                 canShowAdsButton, _placement, _itemId);
}

Action GunBuilding::FreeShot() {
    return [self = Ref<GunBuilding>(this)] {
        if (self) self->ForceStartShot();
    };
}

void GunBuilding::Update(float delta) {
    if (!IsBuilt()) return;
    // Runs before the view and the buttons, so they see a shot bought in this same frame as a
    // reload.
    TryUpdateStartShot(delta);
    if (_gunBuildingView) {
        // The view shows the time left only during the reload, so it is written out only then: this runs every frame.
        const bool isReload = IsReload();
        _gunBuildingView->UpdateView(!isReload, HasCost(),
                                     isReload ? Helper::GetLeftReloadTimeString(State()->ReloadTime) : std::string());
    }
    _adsButtonLogic.DoUpdate(delta);
    if (_premiumButtonUI) _premiumButtonUI->UpdateView(delta, CanShowPremiumButton());
}

void GunBuilding::TryUpdateStartShot(float delta) {
    // Whether a shot can be sold is asked first, so the zone is not checked during a reload or
    // without the price.
    if (!CanSellShot() || !IsPlayerInZone()) {
        _startShotLogic.Clear();
    } else if (!_startShotLogic.TryUpdateWait(delta, [this] { StartShot(); })) {
        // Reached when no wait is running. With a StartShotTime of 0.5, the player has to stay for
        // half a second from here, and leaving earlier clears it.
        _startShotLogic.Start(Asset().StartShotTime);
    }
}

void GunBuilding::StartShot() {
    // A copy: counting this shot may change the cost.
    const ItemInstance cost = _changeCostLogic.CurrentCost();
    InventoryManager::Withdraw(cost);
    // The reload starts before the barrage, so its length counts from the purchase and the next
    // frame cannot begin another paid wait while it lasts.
    StartReload();
    ProxyAnalytics::SendGemsSpend(Asset().Id, cost.Count);
    StartRoutine(Shoot());
}

void GunBuilding::ForceStartShot() {
    // Ends a paid wait in progress, so that the free shot is not followed at once by a charged
    // one.
    _startShotLogic.Clear();
    StartReload();
    StartRoutine(Shoot());
}

void GunBuilding::StartReload() {
    // A free shot during a reload overwrites the end rather than adding to it: with a ReloadTime
    // of 60, a shot at second 1000 gives 1060, and a free one at 1030 gives 1090.
    State()->ReloadTime = TimeManager::Timestamp() + Asset().ReloadTime;
    StatisticController::Instance().MakeGunShoot();
}

// Spreads one shot over many frames: the objects are hidden, the gun morphs, the muzzle flashes,
// the barrage plays, and the objects return only when it has ended. Without a morph sequence the
// flash follows at once.
Routine GunBuilding::Shoot() {
    TransformExtensions::SetActive(_hideObjectsDuringShoot, false);
    if (_gunMorpherSequence) {
        _gunMorpherSequence->StartMorphFire();
        co_await Seconds(_gunMorpherSequence->GetSequenceTime());
    }
    if (_gunBuildingView) _gunBuildingView->PlayMuzzleEffect();
    const Task barrage = CannonShotController::Instance().Play(CloneSide::Player, Asset().Damage);
    while (barrage.IsRunning()) co_await NextFrame();
    TransformExtensions::SetActive(_hideObjectsDuringShoot, true);
}

bool GunBuilding::CanSellShot() {
    return IsBuilt() && !IsHideAll() && !IsReload() && HasCost();
}

bool GunBuilding::HasCost() const {
    return InventoryManager::HasEnough(_changeCostLogic.CurrentCost());
}

// Not const, because the saved end is handed to BoundEndTime together with the full reload length
// before it is tested.
bool GunBuilding::IsReload() {
    TimeManager::BoundEndTime(State()->ReloadTime, Asset().ReloadTime);
    return Helper::IsReload(State()->ReloadTime);
}

bool GunBuilding::IsPlayerInZone() const {
    // A missing zone is logged on each call and counts as empty, so such a gun sells no paid
    // shots.
    if (!_playerChecker) Log::Error("GunBuilding: _playerChecker is null");
    return _playerChecker && _playerChecker->HasPlayer();
}

bool GunBuilding::CanShowAdsButtonByBuilding() {
    // The button gives way to a running paid wait, and appears for want of the price or during a
    // reload.
    return IsBuilt() && !_startShotLogic.IsWait() && (!HasCost() || IsReload());
}

bool GunBuilding::CanShowPremiumButton() {
    return !IsHideAll() && PremiumButtonsManager::CanOffer(_premiumButtonUI, State()->ReloadTime, Asset().ReloadTime);
}

}  // namespace game
