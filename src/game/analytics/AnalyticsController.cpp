/*
 * Fans events, user properties, ad revenue and pauses out to a per-launch list of providers.
 * OnCreate starts the social service, whose successful answer leads through OnInitSDKComplete to
 * OnGameActivated, where the providers are made on a device. Sending walks the list in the order
 * they were added, so with an empty list a send does nothing.
 */
#include "game/analytics/AnalyticsController.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/analytics/AttributionProvider.h"
#include "game/analytics/MetricsProvider.h"
#include "game/analytics/ProductAnalyticsProvider.h"
#include "game/analytics/StatisticController.h"
#include "game/startup/LoadingManager.h"
#include "services/Services.h"
#include "services/analytics/Social.h"

namespace game {

REGISTER_KIND(AnalyticsController);

namespace {

struct Registered {
    std::vector<std::unique_ptr<IAnalyticProvider>> providers;
};

std::vector<std::unique_ptr<IAnalyticProvider>>& Providers() {
    return PerLaunch<Registered>().providers;
}

services::Social& Social() {
    return *services::Services::Current().social;
}

}  // namespace

bool AnalyticsController::IsEnable() {
    return LoadingManager::IsDevice();
}

void AnalyticsController::Send(const std::string& eventName, const Parameters& data, int importanceCode) {
    for (const auto& provider : Providers()) provider->Send(eventName, data, importanceCode);
}

void AnalyticsController::AdRevenue(const AdRevenueAnalyticsData& revenue) {
    for (const auto& provider : Providers()) provider->SendAdRevenue(revenue);
}

void AnalyticsController::SetUserProperty(const std::string& property, const ParameterValue& n) {
    for (const auto& provider : Providers()) provider->SetUserProperty(property, n);
}

void AnalyticsController::OnCreate() {
    EnsureOneCopy(true);
    InitSocialSdk();
}

void AnalyticsController::OnApplicationPause(bool paused) {
    for (const auto& provider : Providers()) provider->OnAppPause(paused);
}

void AnalyticsController::InitSocialSdk() {
    if (Social().IsInitialised()) {
        DLog("The social service is running already");
        Social().ActivateApp();
    } else {
        Social().Start(OnInitSDKComplete, OnHideDelegate);
    }
}

void AnalyticsController::OnInitSDKComplete() {
    DLog("The social service has answered");
    // A failed start ends up in this callback too, so the state is asked again before anything is
    // activated.
    if (!Social().IsInitialised()) {
        Log::Info("The social service failed to start");
        return;
    }
    Social().ActivateApp();
    OnGameActivated();
}

void AnalyticsController::OnHideDelegate(bool isGameShown) {
    // Hiding the game sets the scale to 0, which halts scaled time, and sends "Application: Focus
    // Lost"; showing it sets 1 and sends "Application: Focus".
    Time::SetScale(isGameShown ? 1 : 0);
    Send(isGameShown ? "Application: Focus" : "Application: Focus Lost", {}, 0);
}

void AnalyticsController::OnGameActivated() {
    if (LoadingManager::IsDevice()) {
        Providers().push_back(std::make_unique<ProductAnalyticsProvider>());
        Providers().push_back(std::make_unique<AttributionProvider>());
        Providers().push_back(std::make_unique<MetricsProvider>());
    }
    // The properties go out through the same provider list, so this must follow the additions
    // above; earlier they would reach nobody.
    StatisticController::Instance().SetAllProperties();
}

}  // namespace game
