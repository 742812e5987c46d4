/*
 * Offers a video that pays what is left of a building place's price, as long as that amount lies
 * in the range for the current stage. TryShowAdsButton takes a place and subscribes to its
 * progress, each progress event refreshes the button through UpdateOffer, and Update drops the
 * place once CanServe fails. The button logic is given the same CanServe check as its condition.
 */
#include "game/ads/offers/AdsBuildingPlaceController.h"

#include "engine/scene/SceneFields.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/places/BuildingPlace.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(AdsBuildingPlaceController);

void AdsBuildingPlaceData::Describe(Fields& fields) {
    fields.Add("MinLeftToBuildCount", MinLeftToBuildCount);
    fields.Add("MaxLeftToBuildCount", MaxLeftToBuildCount);
}

void AdsBuildingPlaceController::Describe(Fields& fields) {
    fields.Require("_dummyAdsButton", _dummyAdsButton);
    fields.Add("_unlockData", _unlockData);
}

void AdsBuildingPlaceController::Init() {
    Ref<Object> canvas;
    _adsButtonLogic.Init(
        UIFactory::Instance().CreateAdsButton(*_dummyAdsButton, canvas), {}, nullptr,
        [this] { return CanServe(_buildingPlace.Get()); }, "building_place", Facade::AdsSettings().SpaceAdsButtonSource,
        "", 0);
    _unlockLogic.Init(_unlockData, {});
}

void AdsBuildingPlaceController::TryShowAdsButton(BuildingPlace& buildingPlace) {
    if (!AdsController::Instance().AdsRewardedLogic().IsConditionReady()) return;
    // A held place blocks even a second call for itself, so its progress is not subscribed to
    // twice.
    if (_buildingPlace || !CanServe(&buildingPlace)) return;
    _buildingPlace = buildingPlace;
    _progress = buildingPlace.OnProgressChanged.Subscribe([this] { UpdateOffer(); });
    _dummyAdsButton->SetPosition(buildingPlace.AdsButtonDummy().Position());
    _adsButtonLogic.SetItemId(buildingPlace.Asset().Id);
    _adsButtonLogic.SetIcon(buildingPlace.Asset().Sprite);
    UpdateOffer();
}

void AdsBuildingPlaceController::Update(float delta) {
    // Done before the button logic updates, so that it works with the cleared place in the same
    // frame.
    if (_buildingPlace && !CanServe(_buildingPlace.Get())) DropPlace();
    _adsButtonLogic.DoUpdate(delta);
}

// Accepts null, as the button's condition passes on whatever place is held, even when there is
// none.
bool AdsBuildingPlaceController::CanServe(const BuildingPlace* buildingPlace) const {
    if (!buildingPlace || !buildingPlace->CanShowAdsButton()) return false;
    const AdsBuildingPlaceData& data = _unlockLogic.CurrentData();
    const float left = buildingPlace->LeftToBuildValue();
    // With the default range of 1 to 2, a place with 1 or 2 left is served, and one with 0.5 or 3
    // left is not.
    return left >= data.MinLeftToBuildCount && left <= data.MaxLeftToBuildCount;
}

void AdsBuildingPlaceController::UpdateOffer() {
    const ItemInstance left = _buildingPlace->LeftToBuildItem;
    _adsButtonLogic.SetAdditionalText(left.ToStringWithIcon());
    _adsButtonLogic.SetValue(left.Count);
    // By value, so that it pays even if the place is no longer served when the video ends.
    _adsButtonLogic.SetOnAdsView([left] { InventoryManager::AddToItem(left); });
}

void AdsBuildingPlaceController::DropPlace() {
    _buildingPlace = nullptr;
    // The subscription ends with the place, because UpdateOffer dereferences _buildingPlace, which
    // is null from here on.
    _progress = {};
    _adsButtonLogic.SetAdditionalText("");
}

}  // namespace game
