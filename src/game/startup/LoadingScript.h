#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Runs the loading scene: starts the outside services, waits for the ads without a time-out, and asks for the map.
class LoadingScript : public Component {
public:
    /// The two stages each run once in a launch.
    void InitBeforeGDPR();
    void InitAfterGDPR();

    /// For the ad service to call when it is ready.
    void Init();
    void Proceed();

private:
    void OnStart() override { StartRoutine(StartAds()); }

    Routine StartAds();
    Routine FinishLoading();
};

}  // namespace game
