#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// The first of the game to run: it readies the save and the managers that hold parts of it. It lives for the launch,
/// and owns the pause switch.
class LoadingManager : public Component {
public:
    /// Makes the one loader. The project's start-up list calls it, before the first scene loads.
    static void Initialization();

    /// Throws before `Initialization`.
    static LoadingManager& Instance();

    /// False in the development editor.
    static bool IsDevice();

    /// The pause lasts until `ResumeGame`, a map load, or the application coming back to the front.
    static void StopGame();
    static void ResumeGame();

    void Load();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace game
