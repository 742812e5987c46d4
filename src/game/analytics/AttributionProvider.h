#pragma once

#include <array>
#include <string_view>

#include "game/analytics/IAnalyticProvider.h"

namespace game {

/// Takes ad revenue, and the events that are set apart for it. Making one starts the service.
class AttributionProvider final : public IAnalyticProvider {
public:
    static constexpr const char* AppID = "";
    /// Events whose names begin with one of these go here and nowhere else.
    static constexpr std::array<std::string_view, 0> AttributionEvents{};

    static bool IsAttributionEvent(std::string_view name);

    AttributionProvider();

    void Send(const std::string& eventName, const Parameters& data, int importanceCode) override;
    void SendAdRevenue(const AdRevenueAnalyticsData& revenue) override;

private:
    static void InitAttributionSdk();
};

}  // namespace game
