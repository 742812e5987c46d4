/*
 * Runs one chest that can be filled again and again. After Init has set up its two buttons,
 * SetContent loads a reward into both and marks the chest busy, Show scales it up, and Hide clears
 * the mark and scales it down. Both buttons have _isBusy as their condition, so one flag governs
 * the two. A watched video on either ends in OnAdsView.
 */
#include "game/ads/offers/AdsChest.h"

#include "engine/scene/SceneFields.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/battle/player/Player.h"
#include "game/battle/player/PlayerChecker.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/settings/Facade.h"
#include "game/startup/GameController.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/windows/UIFactory.h"

namespace game {

REGISTER_KIND(AdsChest);

void AdsChest::Describe(Fields& fields) {
    fields.Require("_scaleUpObject", _scaleUpObject);
    fields.Add("_adsButtonDummy", _adsButtonDummy);
    fields.Require("_playerChecker", _playerChecker);
    fields.Add("_uiAdsSource", _uiAdsSource);
}

void AdsChest::Init(const std::string& placement) {
    const UIFactory& factory = UIFactory::Instance();
    const auto isBusy = [this] { return _isBusy; };
    Ref<Object> canvas;
    // The button over the chest is given the player checker, while the HUD's gets none. Without a
    // dummy, the chest's own object takes its place.
    _spaceAdsButtonLogic.Init(factory.CreateAdsButton(_adsButtonDummy ? *_adsButtonDummy : Owner(), canvas), {},
                              _playerChecker, isBusy, placement, Facade::AdsSettings().SpaceAdsButtonSource, placement,
                              0);
    _uiAdsButtonLogic.Init(factory.CreateAdsChestButton(), {}, nullptr, isBusy, placement, _uiAdsSource, placement, 0);
}

void AdsChest::SetContent(const ItemInstance& reward, const Sprite* sprite) {
    _isBusy = true;
    for (AdsButtonLogic* logic : {&_spaceAdsButtonLogic, &_uiAdsButtonLogic}) {
        // Each callback holds its own copy of the reward, so what a video pays stays the same if
        // the chest is refilled while it plays.
        logic->SetOnAdsView([chest = Ref(this), reward] { OnAdsView(chest, reward); });
        logic->SetValue(reward.Count);
        logic->SetIcon(sprite);
    }
    _spaceAdsButtonLogic.SetAdditionalText("+" + reward.ToStringWithIcon());
    _uiAdsButtonLogic.SetAdditionalText(reward.ToStringWithIcon());
}

void AdsChest::Show() {
    _scaleUpObject->ScaleUp();
}

void AdsChest::Hide(bool withAnimation) {
    _isBusy = false;
    _spaceAdsButtonLogic.SetAdditionalText("");
    if (withAnimation) {
        _scaleUpObject->ScaleDown();
    } else {
        _scaleUpObject->ForceScaleDown();
    }
}

void AdsChest::Update(float delta) {
    _spaceAdsButtonLogic.DoUpdate(delta);
    _uiAdsButtonLogic.DoUpdate(delta);
}

void AdsChest::OnAdsView(Ref<AdsChest> chest, const ItemInstance& reward) {
    const Reward items = RewardExtensions::CreateGiveItemsRewardData(reward);
    // With the chest gone, the reward is given directly instead of through the player's collector.
    if (!chest) {
        RewardManager::TryGiveReward(items);
        return;
    }
    // The chest may have hidden while the video played, so it is forced up first and the closing
    // animation has something to shrink.
    chest->_scaleUpObject->ForceScaleUp();
    chest->Hide(/*withAnimation=*/true);
    GameController::Instance().Player().Collector().Collect(items, /*isClear=*/true);
}

}  // namespace game
