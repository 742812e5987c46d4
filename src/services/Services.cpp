/*
 * Gives access to the launch's one set of services. The service headers are included because
 * destroying the `unique_ptr` slots needs complete types.
 */
#include "services/Services.h"

#include "engine/core/Launch.h"
#include "services/ads/AdMediation.h"
#include "services/ads/SecondAdNetwork.h"
#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/Metrics.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/analytics/Social.h"
#include "services/device/Browser.h"
#include "services/device/NameGenerator.h"
#include "services/device/RatingDialog.h"
#include "services/device/Region.h"

namespace services {

Services& Services::Current() {
    return engine::PerLaunch<Services>();
}

// Defined here, not in the header, where the slot types are only declared.
Services::Services() = default;
Services::~Services() = default;

}  // namespace services
