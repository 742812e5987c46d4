#pragma once

#include "game/analytics/IAnalyticProvider.h"

namespace game {

/// Takes every user property, and the events of a few regions. Making one starts the service.
class ProductAnalyticsProvider final : public IAnalyticProvider {
public:
    ProductAnalyticsProvider();

    void Send(const std::string& eventName, const Parameters& data, int importanceCode) override;
    void SetUserProperty(const std::string& name, const ParameterValue& property) override;

private:
    bool isActive;  ///< False in the editor.
};

}  // namespace game
