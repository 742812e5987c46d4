#pragma once

#include <string_view>

#include "services/analytics/Parameters.h"

namespace services {

/// The service that ties installs and revenue to the campaigns that brought them.
class Attribution {
public:
    /// The parameter under which an event carries the user's id.
    static constexpr std::string_view UserIdKey = "user_id";

    virtual ~Attribution() = default;

    /// What other services call this one.
    virtual std::string Name() const = 0;
    virtual std::string UserId() const = 0;

    virtual void Initialise(const std::string& developerKey, const std::string& appId) = 0;
    virtual void StartSending() = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;

    /// `mediation` is `AdMediation::Name`.
    virtual void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                              const std::string& currency, const TextParameters& extra) = 0;
};

}  // namespace services
