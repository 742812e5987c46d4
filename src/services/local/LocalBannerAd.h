/*
 * Holds the one overlay strip of the banner and the ad unit of the latest Create, which its
 * revenue reports carry.
 */
#pragma once

#include "engine/core/Ref.h"
#include "services/ads/AdMediation.h"
#include "services/local/Placeholder.h"

namespace engine {
class Object;
}

namespace services {

/// A plain strip, which pays each time that it appears.
class LocalBannerAd final : public BannerAd {
public:
    explicit LocalBannerAd(const Placeholder& placeholder) : _placeholder(placeholder) {}

    void Create(const std::string& adUnitId) override;
    void SetBackgroundColour(engine::Colour colour) override;
    void Show() override;
    void Hide() override;

private:
    Placeholder _placeholder;
    std::string _adUnitId;
    // Null until Create has opened the overlay, so each use checks it first.
    engine::Ref<engine::Object> _strip;
};

}  // namespace services
