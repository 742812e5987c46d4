/*
 * Shows a single banner and keeps a flag for whether it is up. Init subscribes to condition
 * updates, and each update calls TryShowBanner, which does nothing until InitializeBannerAds has
 * created the banner. IsPossible is asked only before showing, so a banner that is already up
 * stays when the answer turns to no.
 */
#include "game/ads/AdsBannerLogic.h"

#include "game/ads/AdsController.h"
#include "game/ads/AdsSettingsAsset.h"
#include "game/conditions/ConditionManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/ui/windows/UIFactory.h"
#include "services/ads/AdMediation.h"

namespace game {

namespace {

// Kept per launch rather than in the logic, so that the static IsBannerShowing can read it without
// an instance.
struct BannerState {
    bool isShowing = false;
};

services::BannerAd& Banner() {
    return AdsController::Mediation().Banner();
}

}  // namespace

bool AdsBannerLogic::IsBannerShowing() {
    return PerLaunch<BannerState>().isShowing;
}

bool AdsBannerLogic::IsPossible() {
    if (AdsController::DisableAds()) {
        AdsController::DLog("IsBannerPossible AdsDisabled");
        return false;
    }
    if (Facade::State().GeneralState.IsBannerAdsDisabled) return false;
    if (Facade::AdsSettings().DisableBanners) {
        AdsController::DLog("IsBannerPossible DesableBanners");
        return false;
    }
    // The windows are asked only once their factory is awake; before that they forbid nothing.
    if (UIFactory::IsAwake() && UIFactory::Instance().IsDisableAds()) return false;
    return ConditionExtensions::IsAllCompleted(Facade::AdsSettings().ConditionsBannerAds);
}

void AdsBannerLogic::Init() {
    _conditionUpdates = ConditionManager::OnConditionUpdated().Subscribe([this] { TryShowBanner(); });
}

void AdsBannerLogic::InitializeBannerAds() {
    // Listens before the banner is created, so that no revenue report can come too early to be
    // counted.
    AdsController::Instance().TrackRevenue(Banner().RevenuePaid, services::AdType::Banner,
                                           &StatisticState::AdsBannerRevenue, "Banner revenue paid");
    Banner().Create(AdsController::BannerAdUnitId());
    Banner().SetBackgroundColour({0, 0, 0, 1});
    _isCreated = true;
}

void AdsBannerLogic::TryShowBanner() {
    if (!_isCreated || IsBannerShowing() || !IsPossible()) return;
    Banner().Show();
    PerLaunch<BannerState>().isShowing = true;
}

void AdsBannerLogic::HideBanner() {
    if (!IsBannerShowing()) return;
    Banner().Hide();
    PerLaunch<BannerState>().isShowing = false;
}

}  // namespace game
