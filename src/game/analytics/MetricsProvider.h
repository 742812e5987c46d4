#pragma once

#include "game/analytics/IAnalyticProvider.h"

namespace game {

/// Takes ad revenue and the events of every region. Making one starts the service.
class MetricsProvider final : public IAnalyticProvider {
public:
    MetricsProvider();

    void Send(const std::string& eventName, const Parameters& data, int importanceCode) override;
    void SendAdRevenue(const AdRevenueAnalyticsData& revenue) override;

private:
    bool isActive;  ///< False in the editor.
};

}  // namespace game
