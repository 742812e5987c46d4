/*
 * Builds one object for each service slot and puts it into the current Services. The four
 * analytics writers share a single AnalyticsFile, so their lines stand in one file in the order of
 * the calls. The region option goes both to the ad configuration and to the region service, which
 * keeps the two in agreement.
 */
#include "services/local/LocalServices.h"

#include "engine/app/Device.h"
#include "services/Services.h"
#include "services/local/AnalyticsFile.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalBrowser.h"
#include "services/local/LocalRatingDialog.h"
#include "services/local/LocalRegion.h"
#include "services/local/SyllableNames.h"

namespace services {

void InstallLocalServices(const LocalOptions& options) {
    // The data folder is read here, so the current Device must already have it.
    const auto file = std::make_shared<AnalyticsFile>(engine::Device::Current().dataFolder / "analytics.jsonl");
    Services& services = Services::Current();
    services.ads = std::make_unique<LocalAdMediation>(options.region);
    services.secondAdNetwork = std::make_unique<LocalSecondAdNetwork>();
    services.social = std::make_unique<LocalSocial>();
    services.productAnalytics = std::make_unique<LocalProductAnalytics>(file);
    services.attribution = std::make_unique<LocalAttribution>(file);
    services.metrics = std::make_unique<LocalMetrics>(file);
    services.backend = std::make_unique<LocalAnalyticsBackend>(file);
    services.rating = std::make_unique<LocalRatingDialog>();
    services.region = std::make_unique<LocalRegion>(options.region);
    services.names = std::make_unique<SyllableNames>();
    services.browser = std::make_unique<LocalBrowser>(options.openAddress);
}

}  // namespace services
