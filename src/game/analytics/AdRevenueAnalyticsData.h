/*
 * Carries one ad's payment to the providers: attribution reads the country and placements, metrics
 * the ad type and precision, and both the amount.
 */
#pragma once

#include <string>

#include "services/analytics/Metrics.h"

namespace game {

/// One ad that has paid.
struct AdRevenueAnalyticsData {
    double AdRevenue = 0;  ///< Above 0.
    std::string Currency;
    services::AdType AdType = services::AdType::Other;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string RevenuePrecision;
    std::string CountryCode;
    std::string Placement;
    std::string NetworkPlacement;
};

}  // namespace game
