/*
 * Passes events and ad revenue to the metrics service, which the constructor activates unless the
 * game runs in the editor. That answer is kept in isActive, so later calls cannot reach a service
 * that was never activated. Events that belong to attribution are left out.
 */
#include "game/analytics/MetricsProvider.h"

#include "engine/app/Device.h"
#include "game/analytics/AttributionProvider.h"
#include "services/Services.h"

namespace game {

namespace {

services::Metrics& Service() {
    return *services::Services::Current().metrics;
}

}  // namespace

MetricsProvider::MetricsProvider() : isActive(!Device::Current().isEditor) {
    if (isActive) Service().Activate();
}

void MetricsProvider::Send(const std::string& eventName, const Parameters& data, int) {
    if (isActive && !AttributionProvider::IsAttributionEvent(eventName)) Service().ReportEvent(eventName, data);
}

void MetricsProvider::SendAdRevenue(const AdRevenueAnalyticsData& revenue) {
    if (!isActive) return;
    // The record's country and placements are not passed on.
    Service().ReportAdRevenue({.amount = revenue.AdRevenue,
                               .currency = revenue.Currency,
                               .adType = revenue.AdType,
                               .adNetwork = revenue.NetworkName,
                               .adUnitId = revenue.AdUnitIdentifier,
                               .precision = revenue.RevenuePrecision});
}

}  // namespace game
