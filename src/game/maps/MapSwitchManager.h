#pragma once

#include <string>

namespace game {

/// Changes the scenes: every load brings the next quest's arena, and a map on top of it.
class MapSwitchManager {
public:
    /// Binds to the saved tree.
    static void Load();

    /// The map most recently asked for.
    static const std::string& MapSwitchName();

    /// Fades to the saved map, or to the default one when none is saved or that scene no longer exists.
    static void LoadStartScene();

    /// While an earlier switch waits for its fade, this only changes where that one goes.
    static void StartLoadScene(std::string sceneName, bool isUseFade);

    /// Ends any pause. The scenes arrive with the next frame. An empty name does nothing.
    static void LoadScene(const std::string& sceneName);

    static void Reload() { StartLoadScene(MapSwitchName(), true); }
    static void LoadNextMap();

private:
    static void OnFadeIn();
};

}  // namespace game
