/*
 * Turns the whole tree into JSON, stores it under one key and flushes the store. `SaveAll` first
 * lets listeners and the clock update the tree, while `SaveGameState` writes it as it stands.
 */
#include "game/save/SaveManager.h"

#include "engine/content/Json.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "game/settings/TimeManager.h"

namespace game {

namespace {

struct Saves {
    Event<> onBeforeSave;
};

}  // namespace

Event<>& SaveManager::OnBeforeSave() {
    return PerLaunch<Saves>().onBeforeSave;
}

void SaveManager::SaveAll() {
    // Comes first, because what listeners put into the tree after the JSON is made would miss this
    // save.
    OnBeforeSave().Raise();
    Facade::State().MatchState.LastTime = TimeManager::Timestamp();
    SaveGameState();
}

void SaveManager::SaveGameState() {
    Write(typeid(GameState), ToJson(Facade::State()), GameStateSaveKey);
}

void SaveManager::Write(const std::type_info& type, std::string json, std::string_view key) {
    Store& store = Store::Current();
    store.Set(std::string(key), std::move(json));
    if (store.Flush()) Log::Info("Save {} by path = {}", FullTypeName(type), key);
}

}  // namespace game
