#pragma once

#include "services/analytics/Parameters.h"

namespace services {

/// The service that follows what players do, by events and by properties of the user.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    /// Whether the service writes to the log itself.
    virtual void SetLogging(bool enabled) = 0;
    virtual void Start(const std::string& apiKey) = 0;

    /// Whether the service notes by itself the start and end of each period of use.
    virtual void TrackUsagePeriods(bool enabled) = 0;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const ParameterValue& value) = 0;

    /// The service keeps the first value that it is ever given.
    virtual void SetUserPropertyOnce(const std::string& name, int value) = 0;
};

}  // namespace services
