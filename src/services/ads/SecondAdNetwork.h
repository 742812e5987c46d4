#pragma once

#include <string>

#include "services/ads/AdReports.h"

namespace services {

/// A network that shows no ads itself, and is told what the others have paid.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void Start(const std::string& appId, const std::string& appKey) = 0;
    virtual void TrackRevenue(const AdInfo& ad, const std::string& attributionPlatform,
                              const std::string& attributionUserId) = 0;
};

}  // namespace services
