/*
 * Takes a placeholder ad through loading, showing and closing, and raises an event at each
 * outcome. Load posts FinishLoad, which remembers one loaded unit; Show spends that unit and posts
 * Display, which opens the overlay; closing the overlay posts Finish. The mode is read when each
 * stage runs, so a change also affects work already queued.
 */
#include "services/local/LocalFullScreenAds.h"

#include <utility>

#include "engine/core/MainQueue.h"
#include "services/local/AdScreen.h"
#include "services/local/Overlay.h"

namespace services {
namespace {

using engine::MainQueue;

constexpr float LoadSeconds = 0.5f;

enum class Failure { NoFill = 1, NotReady, CouldNotShow };

AdError Error(Failure failure) {
    return {static_cast<int>(failure), Waterfall{"local-waterfall", {{Placeholder::Network}}}};
}

}  // namespace

void LocalFullScreenAds::Load(const std::string& adUnitId) {
    // The exchange sets the flag and tells whether it was set before, so only the first of several
    // calls posts a load.
    if (!std::exchange(_loading, true)) MainQueue::Post([this, adUnitId] { FinishLoad(adUnitId); }, LoadSeconds);
}

bool LocalFullScreenAds::IsReady(const std::string& adUnitId) const {
    // With nothing loaded the optional is empty and equals no unit, so the first comparison is
    // already false.
    return _loadedUnit == adUnitId && !_showing && _mode != AdMode::NoFill;
}

void LocalFullScreenAds::Show(const std::string& adUnitId) {
    if (!IsReady(adUnitId)) {
        MainQueue::Post([this, adUnitId] { DisplayFailed.Raise(adUnitId, Error(Failure::NotReady)); });
        return;
    }
    // The ad is spent before it appears: a second Show before the next load ends in NotReady.
    _loadedUnit.reset();
    _showing = true;
    MainQueue::Post([this, adUnitId] { Display(adUnitId); });
}

void LocalFullScreenAds::FinishLoad(const std::string& adUnitId) {
    _loading = false;
    if (_mode == AdMode::NoFill) {
        LoadFailed.Raise(adUnitId, Error(Failure::NoFill));
        return;
    }
    _loadedUnit = adUnitId;
    Loaded.Raise(adUnitId, _placeholder.Info(adUnitId));
}

void LocalFullScreenAds::Display(const std::string& adUnitId) {
    const engine::Object* view = _mode == AdMode::FailToShow ? nullptr : OpenOverlay(_placeholder.view);
    AdScreen* screen = view ? view->Get<AdScreen>() : nullptr;
    // A forced failure, a missing template and a template without an AdScreen all end here. The
    // flag is cleared first, so that the next loaded ad can be shown.
    if (!screen) {
        _showing = false;
        DisplayFailed.Raise(adUnitId, Error(Failure::CouldNotShow));
        return;
    }
    // Subscribed before Displayed is raised, so a closing during that event is not missed.
    _onClosed = screen->Closed.Subscribe([this, adUnitId](bool watchedOut) {
        MainQueue::Post([this, adUnitId, watchedOut] { Finish(adUnitId, watchedOut); });
    });
    Displayed.Raise(adUnitId, _placeholder.Info(adUnitId));
    RevenuePaid.Raise(adUnitId, _placeholder.Info(adUnitId));
}

// The reward waits for the closing: it resumes the game, which must not go on behind the ad.
void LocalFullScreenAds::Finish(const std::string& adUnitId, bool watchedOut) {
    _showing = false;
    if (_placeholder.rewards && watchedOut) RewardReceived.Raise(adUnitId, _placeholder.Info(adUnitId));
    Hidden.Raise(adUnitId, _placeholder.Info(adUnitId));
}

}  // namespace services
