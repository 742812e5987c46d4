/*
 * Sets up the launch before any map runs: it creates one object that outlives scene loads,
 * configures the frame rate and logging, then updates and loads the save. Afterwards it serves as
 * the pause switch, which works through the global time scale. Coming back to the application
 * resumes the game.
 */
#include "game/startup/LoadingManager.h"

#include "engine/app/Device.h"
#include "engine/app/ProjectSettings.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/maps/MapSwitchManager.h"
#include "game/save/SaveUpdater.h"

namespace game {

namespace {

constexpr int TargetFrameRate = 60;

// Gives the start-up list a registered kind to run, which only passes the call on.
class LoadingManagerStartUp : public StartUp {
    void Run() const override { LoadingManager::Initialization(); }
};

}  // namespace

REGISTER_KIND(LoadingManagerStartUp);

void LoadingManager::Initialization() {
    Object& object = Object::Create("~LoadingManager");
    object.SurviveSceneLoads();
    PerLaunch<Ref<LoadingManager>>() = object.Add<LoadingManager>();
}

LoadingManager& LoadingManager::Instance() {
    return *PerLaunch<Ref<LoadingManager>>();
}

bool LoadingManager::IsDevice() {
    return !Device::Current().isEditor;
}

void LoadingManager::StopGame() {
    // The pause is a value and not a count, so one ResumeGame ends it however many calls asked for
    // it.
    Time::SetScale(0);
}

void LoadingManager::ResumeGame() {
    Time::SetScale(1);
}

void LoadingManager::Load() {
    MapSwitchManager::Load();
    InventoryManager::Load();
}

void LoadingManager::OnCreate() {
    Device& device = Device::Current();
    device.targetFrameRate = TargetFrameRate;
    Log::SetStackTraces(LogLevel::Info, false);
    Log::SetStackTraces(LogLevel::Warning, false);
    // Only errors among these three levels carry a stack trace.
    Log::SetStackTraces(LogLevel::Error, true);
    Log::Info("Persistent data folder: {}", device.dataFolder.string());
    Log::Info("Temporary cache folder: {}", device.cacheFolder.string());
    // The save is updated before Load, so that the managers read it in its updated form.
    SaveUpdater::TryUpdateSave();
    Load();
}

void LoadingManager::OnApplicationFocus(bool focused) {
    // Losing the focus changes nothing here; gaining it also ends a pause that a window asked for.
    if (focused) ResumeGame();
}

void LoadingManager::OnApplicationPause(bool paused) {
    if (!paused) ResumeGame();
}

}  // namespace game
