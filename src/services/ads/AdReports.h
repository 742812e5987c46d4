// What the ad services say about an ad.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;  ///< The service's own word for the kind of ad.
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;  ///< US dollars; 0 or less when it is not known.
    std::string revenuePrecision;
};

/// The networks that were asked for an ad, in order.
struct Waterfall {
    struct Response {
        std::optional<std::string> networkName;
    };

    std::string name;
    std::vector<Response> responses;
};

struct AdError {
    int code = 0;
    std::optional<Waterfall> waterfall;
};

}  // namespace services
