#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Saves whenever the application is paused or quits, and on lost focus and scene loads unless it has just done so.
/// The loading scene holds the one copy, which keeps itself across scene loads.
class AutoSaveController : public Component {
public:
    static constexpr float MinTimeBetweenSaves = 10;

    void TryAutoSave();

private:
    void OnCreate() override;
    void Update(float delta) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

    void Save();

    float _currentTimeBetweenSaves = 0;  ///< Unscaled seconds since its own last save.
};

}  // namespace game
