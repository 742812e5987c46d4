/*
 * Takes the game from the loading scene to its start map in a chain of delayed steps. StartAds
 * activates analytics, waits, then hands the ads controller a callback; that callback leads
 * through Init to FinishLoading, which brings up the remaining services and ends in Proceed. The
 * chain goes on only when the ads controller calls back.
 */
#include "game/startup/LoadingScript.h"

#include <utility>

#include "engine/core/Launch.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsBackendProvider.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/StatisticController.h"
#include "game/maps/MapSwitchManager.h"
#include "game/progression/shop/ShopChestManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(LoadingScript);

namespace {

constexpr float AdsDelay = 0.7f;
constexpr float SecondStageDelay = 0.05f;
constexpr float StepDelay = 0.01f;

// Kept for each launch and not in the component, so a second LoadingScript finds the flags already
// set.
struct LoadingStages {
    bool InitBeforeGDPRAlreadyComplete = false;
    bool InitAfterGDPRAlreadyComplete = false;
};

}  // namespace

void LoadingScript::InitBeforeGDPR() {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones stop here.
    if (std::exchange(PerLaunch<LoadingStages>().InitBeforeGDPRAlreadyComplete, true)) return;
    AnalyticsController::Activate();
}

void LoadingScript::InitAfterGDPR() {
    if (std::exchange(PerLaunch<LoadingStages>().InitAfterGDPRAlreadyComplete, true)) return;
    StartRoutine(FinishLoading());
}

void LoadingScript::Init() {
    Facade::State().GeneralState.IsGDPRAccepted = true;
    InitAfterGDPR();
}

void LoadingScript::Proceed() {
    MapSwitchManager::LoadStartScene();
}

Routine LoadingScript::StartAds() {
    InitBeforeGDPR();
    co_await Seconds(AdsDelay);
    // The callback may come after this object is gone; the Ref then tests false and nothing is
    // called.
    AdsController::Instance().Init([script = Ref<LoadingScript>(this)] {
        if (script) script->Init();
    });
}

Routine LoadingScript::FinishLoading() {
    // The waits add up to at least 0.05 + 3 * 0.01 = 0.08 seconds and let other work run between
    // the steps.
    co_await Seconds(SecondStageDelay);
    StatisticController::Activate();
    co_await Seconds(StepDelay);
    AnalyticsBackendProvider::Init();
    co_await Seconds(StepDelay);
    ShopChestManager::Load();
    co_await Seconds(StepDelay);
    Proceed();
}

}  // namespace game
