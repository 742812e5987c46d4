/*
 * Runs the sale shared by buildings that sell a buff. InitSale ties price, view, zones and
 * callbacks into the purchase logic, and UpdateSale then drives that logic each time it is called.
 * Two clocks gate a sale: a short hold after construction, counted in frame time, and the saved
 * reload end, compared with the wall clock. InitSale must come before UpdateSale, because the
 * purchase logic calls the options it receives there.
 */
#include "game/base/sellers/BuffSeller.h"

#include <utility>

#include "engine/scene/SceneFields.h"
#include "game/base/sellers/BuffSellerViews.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/framework/Helper.h"
#include "game/settings/TimeManager.h"

namespace game {
namespace {

/// An entry sooner than this many seconds after the purchase is only the zone appearing around the player.
constexpr float MinHoldTime = 0.25f;

}  // namespace

void BuffSeller::Describe(Fields& fields) {
    BuildingBase::Describe(fields);
    fields.Add("_delayStartBuyBuffAfterBuilding", _delayStartBuyBuffAfterBuilding);
    fields.Add("_playerChecker", _playerChecker);
    fields.Add("_adsPlayerChecker", _adsPlayerChecker);
    fields.Add("_dummyAdsButton", _dummyAdsButton);
}

void BuffSeller::InitSale(Ref<BuffSellerView> view, std::string placement) {
    const BuffAsset& buff = SoldBuff();
    _changeCostLogic.Init(buff.UnlockGeneralCostConditionData, buff.StartCost, buff.Cost, view);
    if (view) view->Init(_buyBuffLogic.StartProgress());
    // The callbacks capture this, so the logic must not be updated after the seller is gone. A buy
    // at second 1000 with a ReloadTime of 300 stores 1300 as the end of the reload.
    _buyBuffLogic.Init({.buffAsset = &buff,
                        .playerChecker = _playerChecker,
                        .getUnlocked = this,
                        .isReload = [this] { return IsReload(); },
                        .canStartBuyBuff = [this] { return CanStartBuyBuff(); },
                        .onUseBuff = [this] { ReloadTime() = TimeManager::Timestamp() + SellerAsset().ReloadTime; },
                        .startBuffTime = SellerAsset().StartBuffTime,
                        .changeCostLogic = &_changeCostLogic,
                        .adsPlayerChecker = _adsPlayerChecker,
                        .adsButtonDummy = _dummyAdsButton ? *_dummyAdsButton : Owner(),
                        .placement = std::move(placement)});
    if (_playerChecker) _subscriptions.push_back(_playerChecker->OnPlayerEnter.Subscribe([this] { OnPlayerEnter(); }));
}

void BuffSeller::OnBuildingComplete() {
    BuildingBase::OnBuildingComplete();
    _timeToStartBuyBuff = _delayStartBuyBuffAfterBuilding;
}

void BuffSeller::Clear() {
    _subscriptions.clear();
    BuildingBase::Clear();
}

// The hold is reduced first, so the frame that brings it to zero can already start the wait in the
// zone.
void BuffSeller::UpdateSale(float delta) {
    if (_timeToStartBuyBuff > 0) _timeToStartBuyBuff -= delta;
    _buyBuffLogic.DoUpdate(delta);
}

void BuffSeller::OnPlayerEnter() {
    // The difference is the time since completion. With a delay of 2, an entry with 1.8 left (0.2
    // s passed) keeps the hold, while one with 1.7 left (0.3 s passed) ends it, as the player must
    // have come back.
    if (_delayStartBuyBuffAfterBuilding - _timeToStartBuyBuff >= MinHoldTime) _timeToStartBuyBuff = 0;
}

bool BuffSeller::IsReload() {
    TimeManager::BoundEndTime(ReloadTime(), SellerAsset().ReloadTime);
    return Helper::IsReload(ReloadTime());
}

}  // namespace game
