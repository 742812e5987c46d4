/*
 * Saves the game on scene loads, on loss of focus and on pause. The first two wait for a minimum
 * time since the last save made here, while a pause saves at once.
 */
#include "game/save/AutoSaveController.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/save/SaveManager.h"

namespace game {

REGISTER_KIND(AutoSaveController);

void AutoSaveController::OnCreate() {
    Owner().SurviveSceneLoads();
    Listen(World::Current().SceneLoaded, [this](const std::string&) { TryAutoSave(); });
}

void AutoSaveController::Update(float) {
    // Unscaled, so the wait goes on while game time is slowed or stopped.
    _currentTimeBetweenSaves += Time::UnscaledDelta();
}

void AutoSaveController::OnApplicationFocus(bool focused) {
    if (!focused) TryAutoSave();
}

void AutoSaveController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void AutoSaveController::TryAutoSave() {
    if (_currentTimeBetweenSaves >= MinTimeBetweenSaves) Save();
}

void AutoSaveController::Save() {
    SaveManager::SaveAll();
    _currentTimeBetweenSaves = 0;
}

}  // namespace game
