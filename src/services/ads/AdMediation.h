// The service that supplies every ad. Its reports come on the main thread, never from inside the call that caused
// them, and whatever the time scale.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Event.h"
#include "services/ads/AdReports.h"

namespace services {

/// A report about one ad: its ad unit's id, and what is known.
template <class Details>
using AdEvent = engine::Event<const std::string&, const Details&>;

/// Interstitials, or rewarded videos. A loaded ad is good for one showing.
class FullScreenAds {
public:
    virtual ~FullScreenAds() = default;

    /// Ends in `Loaded` or `LoadFailed`.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;

    /// Ends either in `DisplayFailed` alone, or in `Displayed`, `RevenuePaid`, `RewardReceived` (for a rewarded video
    /// that was watched out) and `Hidden`, in that order.
    virtual void Show(const std::string& adUnitId) = 0;

    AdEvent<AdInfo> Loaded;
    AdEvent<AdError> LoadFailed;
    AdEvent<AdError> DisplayFailed;
    AdEvent<AdInfo> Displayed;
    AdEvent<AdInfo> Clicked;
    AdEvent<AdInfo> RevenuePaid;
    AdEvent<AdInfo> RewardReceived;
    AdEvent<AdInfo> Hidden;
};

/// The strip at the bottom centre of the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// Makes it, hidden. The other calls do nothing before this one.
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void SetBackgroundColour(engine::Colour colour) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    AdEvent<AdInfo> RevenuePaid;
};

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    std::string countryCode;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// What other services call this one.
    virtual std::string Name() const = 0;

    virtual void SetKey(const std::string& key) = 0;
    virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;

    /// Ends in `Initialised`.
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;
    virtual const AdConfiguration& Configuration() const = 0;

    virtual BannerAd& Banner() = 0;
    virtual FullScreenAds& Interstitials() = 0;
    virtual FullScreenAds& RewardedVideos() = 0;

    engine::Event<const AdConfiguration&> Initialised;
};

}  // namespace services
