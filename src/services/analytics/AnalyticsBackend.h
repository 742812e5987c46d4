#pragma once

#include <functional>

#include "services/analytics/Parameters.h"

namespace services {

enum class DependencyStatus { Available, Disabled, Missing, NeedsUpdate };

/// The game as the analytics backend knows it.
class BackendApp {
public:
    virtual ~BackendApp() = default;

    /// Values are texts or doubles.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Returns at once. `onChecked` comes later on a worker thread, where it may use the log and this service, but
    /// nothing of the scene and no `PerLaunch` slot that is not made yet.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

    /// To be asked for once the check has given `Available`. It lives as long as the service.
    virtual BackendApp& DefaultApp() = 0;
};

}  // namespace services
