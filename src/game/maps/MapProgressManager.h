#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "game/framework/Prelude.h"

namespace game {

struct MapAsset;

enum class MapProgressType { None = 0, StartMenu = 1, Play = 2, Lose = 3, Win = 4 };

struct MapProgressState {
    bool IsMapStarted = false;
    bool IsMapFinished = false;
};

/// How far the loaded map has come. Nothing of it is saved, and every load starts it afresh.
class MapProgressManager {
public:
    static Event<MapProgressType>& OnMapProgressTypeChanged();
    static Event<>& OnMapStarted();

    static MapProgressType CurrentMapProgressType();

    /// Null for a scene that the catalogue does not list. Such a map can be neither won nor lost.
    static const MapAsset* CurrentMapAsset();

    static void Preload(std::string_view sceneName);
    static void PostLoad();
    static void ChangeMapProgressType(MapProgressType type);
    static void StartMap();

    /// Loses if it can, else wins if it can; once for each load.
    static void TryFinishMap();
    static bool CanLose();
    static bool CanWin();
    static void Lose();
    static void Win();
    static void FinishMap();
};

}  // namespace game
