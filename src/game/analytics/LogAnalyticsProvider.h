#pragma once

#include "game/analytics/IAnalyticProvider.h"

namespace game {

/// Writes everything to the log. The game does not register it: it can stand in for the others while debugging.
class LogAnalyticsProvider final : public IAnalyticProvider {
public:
    void Send(const std::string& eventName, const Parameters& data, int importanceCode) override;
    void SendAdRevenue(const AdRevenueAnalyticsData& revenue) override;
    void SetUserProperty(const std::string& name, const ParameterValue& property) override;
};

}  // namespace game
