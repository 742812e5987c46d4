/*
 * Chooses the next map scene and carries out the switch, under a fade if there is one. Requests
 * for the start map, the next map or a reload all lead to StartLoadScene, which notes the name and
 * either waits for the fade or goes on at once. LoadScene then records the map in the state,
 * resets the map's progress and asks the World for the scenes. Load has to run first, or the saved
 * map is neither read nor updated.
 */
#include "game/maps/MapSwitchManager.h"

#include <utility>

#include "engine/core/Launch.h"
#include "engine/scene/World.h"
#include "game/maps/MapAssetManager.h"
#include "game/maps/MapProgressManager.h"
#include "game/maps/UIFade.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/quests/QuestsController.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/startup/LoadingManager.h"

namespace game {

namespace {

struct MapSwitch {
    std::string mapSwitchName;
    MapSwitchState detached;
    // Until Load binds the saved state, reads and writes go to the record's own copy. As this
    // points into the record itself, the record must not be copied or moved.
    MapSwitchState* mapSwitchState = &detached;
    Subscription fadeIn;  ///< Listens only while a switch waits.
};

}  // namespace

void MapSwitchManager::Load() {
    PerLaunch<MapSwitch>().mapSwitchState = &Facade::State().MapSwitchState;
}

const std::string& MapSwitchManager::MapSwitchName() {
    return PerLaunch<MapSwitch>().mapSwitchName;
}

void MapSwitchManager::LoadStartScene() {
    const std::optional<std::string>& saved = PerLaunch<MapSwitch>().mapSwitchState->CurrentScene;
    if (saved && World::Current().HasScene(*saved)) {
        StartLoadScene(*saved, true);
    } else if (const MapAssetDB* maps = MapAssetManager::MapAssetDB()) {
        StartLoadScene(maps->DefaultSceneName, true);
    }
}

void MapSwitchManager::StartLoadScene(std::string sceneName, bool isUseFade) {
    MapSwitch& mapSwitch = PerLaunch<MapSwitch>();
    // Stored before the check below, which is how a later request redirects a waiting one: ask for
    // one map, then for another during the fade, and only the second is loaded.
    mapSwitch.mapSwitchName = std::move(sceneName);
    if (mapSwitch.fadeIn.IsListening()) return;

    if (UIFade* fade = isUseFade ? UIFade::Instance() : nullptr) {
        mapSwitch.fadeIn = fade->OnFadeIn.Subscribe(OnFadeIn);
        fade->StartFadeIn();
    } else {
        // Also taken when the fade could not be made, so a missing template costs the cover but
        // not the switch.
        LoadScene(mapSwitch.mapSwitchName);
    }
}

void MapSwitchManager::OnFadeIn() {
    // Ends the wait before loading. While this still listened, StartLoadScene would only change
    // the name and begin no fade.
    PerLaunch<MapSwitch>().fadeIn.Unsubscribe();
    LoadScene(MapSwitchName());
}

void MapSwitchManager::LoadScene(const std::string& sceneName) {
    if (sceneName.empty()) return;
    // The window that paused the game goes with its scene, and could never resume it.
    LoadingManager::ResumeGame();
    PerLaunch<MapSwitch>().mapSwitchState->CurrentScene = sceneName;
    // Progress is reset before the scenes are requested, so that what they create finds the new
    // map in place.
    MapProgressManager::Preload(sceneName);
    const QuestAsset* quest = QuestsController::GetNextAsset();
    if (quest) World::Current().LoadScene(quest->ArenaSceneName, LoadMode::Single);
    // With a quest, its arena has already replaced the old scenes and the map must join it.
    // Without one, the map has to do the replacing itself.
    World::Current().LoadScene(sceneName, quest ? LoadMode::Additive : LoadMode::Single);
    MapProgressManager::PostLoad();
}

void MapSwitchManager::LoadNextMap() {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    // Goes by the map last asked for, which during a fade is the one still to come.
    const MapAsset* next = maps ? maps->GetNextMapAsset(MapSwitchName()) : nullptr;
    if (next) StartLoadScene(next->SceneName, true);
}

}  // namespace game
