#pragma once

#include <memory>

namespace services {

class AdMediation;
class AnalyticsBackend;
class Attribution;
class Browser;
class Metrics;
class NameGenerator;
class ProductAnalytics;
class RatingDialog;
class Region;
class SecondAdNetwork;
class Social;

/// Everything outside the game that it calls on, for one launch. Whoever launches it fills every slot first
/// (`InstallLocalServices`), and may then put others in their place until the game starts.
struct Services {
    static Services& Current();

    Services();
    ~Services();

    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<SecondAdNetwork> secondAdNetwork;
    std::unique_ptr<Social> social;
    std::unique_ptr<ProductAnalytics> productAnalytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Metrics> metrics;
    std::unique_ptr<AnalyticsBackend> backend;
    std::unique_ptr<RatingDialog> rating;
    std::unique_ptr<Region> region;
    std::unique_ptr<NameGenerator> names;
    std::unique_ptr<Browser> browser;
};

}  // namespace services
