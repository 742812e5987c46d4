#pragma once

#include <string>
#include <string_view>

#include "services/ads/AdReports.h"

namespace services {

/// One kind of local ad.
struct Placeholder {
    static constexpr const char* Network = "local-network";

    AdInfo Info(const std::string& adUnitId) const {
        return {.adUnitIdentifier = adUnitId,
                .format = std::string(format),
                .networkName = Network,
                .networkPlacement = "placeholder",
                .revenue = revenue,
                .revenuePrecision = "estimated"};
    }

    std::string_view view;  ///< The path of its template.
    std::string_view format;
    double revenue = 0;  ///< US dollars for one showing.
    bool rewards = false;
};

}  // namespace services
