/*
 * Passes paid ad impressions to the analytics backend once it has reported itself ready. Init asks
 * the service to check its dependencies, and a good answer stores the app and raises a flag in a
 * Backend shared through the per-launch data. SendAdImpression reads that flag first, so an
 * impression that comes before the answer, after a failed check or in the editor is dropped, not
 * queued.
 */
#include "game/analytics/AnalyticsBackendProvider.h"

#include <atomic>
#include <memory>

#include "engine/app/Device.h"
#include "engine/core/Enum.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsSettingsAsset.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/ads/AdReports.h"
#include "services/analytics/AnalyticsBackend.h"

namespace game {

namespace {

/// Written by the service's worker thread. Setting the flag publishes the app to the main thread.
struct Backend {
    services::BackendApp* _backendApp = nullptr;
    std::atomic<bool> _isInit = false;
};

/// The worker shares it, as its answer may come while the launch is ending.
struct SharedBackend {
    std::shared_ptr<Backend> backend = std::make_shared<Backend>();
};

}  // namespace

void AnalyticsBackendProvider::Init() {
    if (Device::Current().isEditor) return;
    services::AnalyticsBackend& service = *services::Services::Current().backend;
    service.CheckDependencies(
        [&service, backend = PerLaunch<SharedBackend>().backend](services::DependencyStatus status) {
            if (status != services::DependencyStatus::Available) {
                Log::Error("The analytics backend cannot start: {}", NameOf(status));
                return;
            }
            // The pointer goes in before the flag: with the atomic's default ordering, a reader
            // that sees the flag true sees the pointer too. Swapped, it could call through null.
            backend->_backendApp = &service.DefaultApp();
            backend->_isInit = true;
        });
}

void AnalyticsBackendProvider::SendAdImpression(const services::AdInfo& ad) {
    const Backend& backend = *PerLaunch<SharedBackend>().backend;
    if (!backend._isInit) return;
    const services::Parameters parameters{
        {"ad_platform", Facade::AnalyticsSettings().AdPlatform},
        {"ad_source", ad.networkName},
        {"ad_unit_name", ad.adUnitIdentifier},
        {"ad_format", ad.format},
        {"value", ad.revenue},
        {"currency", ProxyAnalytics::AdRevenueCurrency},
    };
    backend._backendApp->LogEvent("ad_impression", parameters);
}

}  // namespace game
