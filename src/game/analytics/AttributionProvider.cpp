/*
 * Turns events and ad revenue into the calls that the attribution service takes, with parameters
 * as text. The constructor starts the service outside the editor, and each send checks for the
 * editor again, so nothing reaches a service that was not started. IsAttributionEvent decides who
 * takes an event: Send here needs it true, while the product and metrics providers need it false.
 */
#include "game/analytics/AttributionProvider.h"

#include <algorithm>

#include "engine/app/Device.h"
#include "game/analytics/AnalyticsSettingsAsset.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/ads/AdMediation.h"
#include "services/analytics/Attribution.h"

namespace game {

namespace {

services::Attribution& Service() {
    return *services::Services::Current().attribution;
}

}  // namespace

// Compares the start of the name, with case; an empty list of prefixes matches nothing.
bool AttributionProvider::IsAttributionEvent(std::string_view name) {
    return std::ranges::any_of(AttributionEvents, [name](std::string_view prefix) { return name.starts_with(prefix); });
}

AttributionProvider::AttributionProvider() {
    if (!Device::Current().isEditor) InitAttributionSdk();
}

void AttributionProvider::InitAttributionSdk() {
    Service().Initialise(Facade::AnalyticsSettings().DevKey, AppID);
    Service().StartSending();
    Service().StartAdRevenue();
}

void AttributionProvider::Send(const std::string& eventName, const Parameters& data, int) {
    if (Device::Current().isEditor || !IsAttributionEvent(eventName)) return;

    constexpr std::string_view userIdKey = services::Attribution::UserIdKey;
    services::TextParameters texts;
    for (const auto& [key, value] : data) texts.emplace_back(key, ToText(value));
    // A user id already in the data is kept; otherwise the service's own is added. So {"level", 3}
    // goes out as level "3" plus the user id.
    if (std::ranges::none_of(texts, [&](const auto& entry) { return entry.first == userIdKey; })) {
        texts.emplace_back(userIdKey, Service().UserId());
    }
    Service().SendEvent(eventName, texts);
}

void AttributionProvider::SendAdRevenue(const AdRevenueAnalyticsData& revenue) {
    if (Device::Current().isEditor) return;
    const services::TextParameters extra{{"countryCode", revenue.CountryCode},
                                         {"adUnitIdentifier", revenue.AdUnitIdentifier},
                                         {"placement", revenue.Placement},
                                         {"networkPlacement", revenue.NetworkPlacement}};
    const std::string mediation = services::Services::Current().ads->Name();
    Service().LogAdRevenue(revenue.NetworkName, mediation, revenue.AdRevenue, revenue.Currency, extra);
}

}  // namespace game
