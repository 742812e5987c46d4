/*
 * Sets up a placeholder for each of three ad formats, and reports itself initialised a short delay
 * after being asked.
 */
#include "services/local/LocalAdMediation.h"

#include <utility>

#include "engine/core/MainQueue.h"

namespace services {
namespace {

constexpr float StartSeconds = 0.1f;

constexpr Placeholder BannerStrip{.view = "services/AdBanner", .format = "banner", .revenue = 0.0005};
constexpr Placeholder Interstitial{.view = "services/InterstitialAd", .format = "interstitial", .revenue = 0.01};
// Only this format sets the flag that LocalFullScreenAds checks before it raises a reward.
constexpr Placeholder RewardedVideo{
    .view = "services/RewardedAd", .format = "rewarded", .revenue = 0.02, .rewards = true};

}  // namespace

LocalAdMediation::LocalAdMediation(std::string countryCode)
    : _configuration{ConsentDialogState::DoesNotApply, std::move(countryCode)},
      _banner(BannerStrip),
      _interstitials(Interstitial),
      _rewardedVideos(RewardedVideo) {}

void LocalAdMediation::SetMode(AdMode mode) {
    _interstitials.SetMode(mode);
    _rewardedVideos.SetMode(mode);
}

void LocalAdMediation::Initialise() {
    // The queued call holds a bare pointer, so this object must outlive the delay. The flag is set
    // first, so that a listener to Initialised already finds IsInitialised true.
    engine::MainQueue::Post(
        [this] {
            _initialised = true;
            Initialised.Raise(_configuration);
        },
        StartSeconds);
}

}  // namespace services
