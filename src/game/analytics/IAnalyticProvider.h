#pragma once

#include <string>

#include "game/analytics/AdRevenueAnalyticsData.h"
#include "game/framework/Prelude.h"
#include "services/analytics/Parameters.h"

namespace game {

using services::Parameters;
using services::ParameterValue;

/// One place that analytics go to. A provider overrides what its service has a use for.
class IAnalyticProvider {
public:
    virtual ~IAnalyticProvider() = default;

    virtual void Send(const std::string& eventName, const Parameters& data, int importanceCode) = 0;
    virtual void SendAdRevenue(const AdRevenueAnalyticsData& /*revenue*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const ParameterValue& /*property*/) {}
    virtual void OnAppPause(bool /*pauseStatus*/) {}

protected:
    static std::string ToText(const ParameterValue& value);
};

}  // namespace game
