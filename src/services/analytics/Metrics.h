/*
 * Describes what a metrics service must offer: activation, named events with parameters, and
 * reports of ad revenue.
 */
#pragma once

#include "services/analytics/Parameters.h"

namespace services {

enum class AdType { Native = 0, Banner = 1, Rewarded = 2, Interstitial = 3, Mrec = 4, Other = 5 };

/// The service that counts events and ad revenue.
class Metrics {
public:
    // One payment for an ad; unless set, the amount is 0 and the type is `Other`.
    struct AdRevenue {
        double amount = 0;
        std::string currency;
        AdType adType = AdType::Other;
        std::string adNetwork;
        std::string adUnitId;
        std::string precision;
    };

    virtual ~Metrics() = default;

    virtual void Activate() = 0;
    virtual void ReportEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
