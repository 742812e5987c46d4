#pragma once

#include <optional>

#include "services/ads/AdMediation.h"
#include "services/local/Placeholder.h"

namespace services {

enum class AdMode {
    Fill,
    NoFill,      ///< Loads fail, and no ad is ready.
    FailToShow,  ///< Loads work, and showings fail.
};

class LocalFullScreenAds final : public FullScreenAds {
public:
    explicit LocalFullScreenAds(const Placeholder& placeholder) : _placeholder(placeholder) {}

    void SetMode(AdMode mode) { _mode = mode; }

    /// A load asked for while one is under way joins it.
    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;

private:
    void FinishLoad(const std::string& adUnitId);
    void Display(const std::string& adUnitId);
    void Finish(const std::string& adUnitId, bool watchedOut);

    Placeholder _placeholder;
    AdMode _mode = AdMode::Fill;
    std::optional<std::string> _loadedUnit;
    bool _loading = false;
    bool _showing = false;
    engine::Subscription _onClosed;
};

}  // namespace services
