/*
 * Gives the rest of the game direct references to the saved state, the settings assets and the
 * match controller, so that callers need not know which manager holds them. Asset pointers pass
 * through Required, which returns a reference or throws with the asset's path. The ads and
 * analytics settings are links inside the general settings, so they are reached through Settings()
 * and share its check.
 */
#include "game/settings/Facade.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/enemies/MatchInfoController.h"
#include "game/save/GameStateManager.h"
#include "game/settings/AssetsManager.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

template <class T>
const T& Required(const T* asset, std::string_view path) {
    if (!asset) throw std::runtime_error(fmt::format("The asset {} is missing", path));
    return *asset;
}

}  // namespace

GameState& Facade::State() {
    return GameStateManager::GameState();
}

const GeneralSettings& Facade::Settings() {
    return Required(AssetsManager::GeneralSettings(), AssetsManager::GeneralSettingsPath);
}

const QuestsAsset& Facade::GeneralQuestsAsset() {
    return Required(AssetsManager::QuestsAsset(), AssetsManager::QuestsAssetPath);
}

const QuestStagesAsset& Facade::GeneralQuestStagesAsset() {
    return Required(AssetsManager::QuestStagesAsset(), AssetsManager::QuestStagesAssetPath);
}

const AdsSettingsAsset& Facade::AdsSettings() {
    // The throw for a missing asset comes from Settings(); the link itself is one that
    // GeneralSettings::Describe registers with Require.
    return *Settings().AdsSettings;
}

const AnalyticsSettingsAsset& Facade::AnalyticsSettings() {
    return *Settings().AnalyticsSettings;
}

const GeneralPrefabSettings& Facade::PrefabSettings() {
    return Required(AssetsManager::GeneralPrefabSettings(), AssetsManager::GeneralPrefabSettingsPath);
}

MatchInfoController& Facade::MatchInfoController() {
    // Within the class this name finds the method first, so the type needs its namespace.
    return game::MatchInfoController::Instance();
}

}  // namespace game
