/*
 * Sends events and user properties to the product analytics service, which the constructor starts
 * outside the editor. Events pass two filters, attribution's names and the player's region, while
 * user properties pass neither.
 */
#include "game/analytics/ProductAnalyticsProvider.h"

#include <algorithm>
#include <array>

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "game/ads/ABManager.h"
#include "game/analytics/AnalyticsSettingsAsset.h"
#include "game/analytics/AttributionProvider.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"
#include "services/Services.h"
#include "services/analytics/ProductAnalytics.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 4> EventRegions{"US", "RU", "UA", "TR"};

services::ProductAnalytics& Service() {
    return *services::Services::Current().productAnalytics;
}

}  // namespace

ProductAnalyticsProvider::ProductAnalyticsProvider() : isActive(!Device::Current().isEditor) {
    if (!isActive) return;
    // Logging goes off before Start is given the key, which must not reach the log.
    Service().SetLogging(false);
    Service().Start(Facade::AnalyticsSettings().ProductAnalyticsKey);
    Service().SetUserPropertyOnce("InstallDate", TimeManager::GetInstallDateInFormatInt());
    Service().TrackUsagePeriods(true);
    Log::Info("Product analytics started");
}

void ProductAnalyticsProvider::Send(const std::string& eventName, const Parameters& data, int) {
    if (!isActive || AttributionProvider::IsAttributionEvent(eventName)) return;
    // One match is enough: a player for whom IsCountry accepts "TR" has events sent, while one it
    // accepts for none of the four has them dropped.
    if (std::ranges::any_of(EventRegions, ABManager::IsCountry)) Service().LogEvent(eventName, data);
}

void ProductAnalyticsProvider::SetUserProperty(const std::string& name, const ParameterValue& property) {
    if (isActive) Service().SetUserProperty(name, property);
}

}  // namespace game
