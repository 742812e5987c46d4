/*
 * Follows a map from its load to its win or loss, in one record per launch that all the functions
 * share. A scene switch calls Preload, which picks the map and clears the flags, and then
 * PostLoad, which passes through StartMenu to Play and raises OnMapStarted. From then on
 * TryFinishMap tests the map's conditions until one side is decided. Changes of type go through
 * ChangeMapProgressType, which tells the listeners.
 */
#include "game/maps/MapProgressManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Launch.h"
#include "game/maps/MapAssetManager.h"

namespace game {

namespace {

// Preload resets the map, the flags and the type but leaves the events alone, so subscriptions
// carry over from one map to the next.
struct MapProgress {
    MapProgressType mapProgressType = MapProgressType::None;
    const MapAsset* mapAsset = nullptr;
    MapProgressState mapProgressState;
    Event<MapProgressType> onMapProgressTypeChanged;
    Event<> onMapStarted;
};

MapProgress& Progress() {
    return PerLaunch<MapProgress>();
}

}  // namespace

Event<MapProgressType>& MapProgressManager::OnMapProgressTypeChanged() {
    return Progress().onMapProgressTypeChanged;
}

Event<>& MapProgressManager::OnMapStarted() {
    return Progress().onMapStarted;
}

MapProgressType MapProgressManager::CurrentMapProgressType() {
    return Progress().mapProgressType;
}

const MapAsset* MapProgressManager::CurrentMapAsset() {
    return Progress().mapAsset;
}

void MapProgressManager::Preload(std::string_view sceneName) {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    Progress().mapAsset = maps ? maps->GetMapAsset(sceneName) : nullptr;
    Progress().mapProgressState = {};
    // Comes last, so that listeners told of None already find the new map and cleared flags.
    ChangeMapProgressType(MapProgressType::None);
}

void MapProgressManager::PostLoad() {
    // StartMap follows at once, so listeners hear StartMenu and then Play within the same call.
    ChangeMapProgressType(MapProgressType::StartMenu);
    StartMap();
}

void MapProgressManager::ChangeMapProgressType(MapProgressType type) {
    // The new type is stored before the event is raised, so a listener that asks for the current
    // type gets the new one. Setting the same type again raises nothing.
    if (std::exchange(Progress().mapProgressType, type) != type) OnMapProgressTypeChanged().Raise(type);
}

void MapProgressManager::StartMap() {
    Progress().mapProgressState.IsMapStarted = true;
    ChangeMapProgressType(MapProgressType::Play);
    OnMapStarted().Raise();
}

void MapProgressManager::TryFinishMap() {
    if (Progress().mapProgressState.IsMapFinished) return;
    // Losing is tested first: when both sides are ready at the same moment, the map is lost.
    if (CanLose()) {
        Lose();
    } else if (CanWin()) {
        Win();
    }
}

bool MapProgressManager::CanLose() {
    const MapAsset* map = CurrentMapAsset();
    // any_of is false for an empty list, so a map without lose conditions never passes this test.
    return map &&
           std::ranges::any_of(map->LoseConditions, [](const Condition& each) { return each && each->IsReady(); });
}

bool MapProgressManager::CanWin() {
    const MapAsset* map = CurrentMapAsset();
    return map && ConditionExtensions::IsAllCompleted(map->WinConditions);
}

void MapProgressManager::Lose() {
    ChangeMapProgressType(MapProgressType::Lose);
    FinishMap();
}

void MapProgressManager::Win() {
    ChangeMapProgressType(MapProgressType::Win);
    FinishMap();
}

void MapProgressManager::FinishMap() {
    Progress().mapProgressState.IsMapFinished = true;
}

}  // namespace game
