/*
 * Sets the two flags in the game state that turn off banners and interstitials.
 */
#include "game/economy/rewards/RemoveAdsRewardData.h"

#include "game/ads/AdsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(RemoveAdsRewardData);

void RemoveAdsRewardData::GiveReward() {
    GeneralState& state = Facade::State().GeneralState;
    state.IsBannerAdsDisabled = true;
    // The flag is already set when the banner on screen is told to hide.
    AdsController::Instance().AdsBannerLogic().HideBanner();
    state.IsInterstitialAdsDisabled = true;
}

}  // namespace game
