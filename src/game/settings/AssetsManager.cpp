/*
 * Loads settings and catalogues from fixed paths and remembers them for the launch. Each getter
 * goes through `Cached` for a single asset or `CachedFolder` for a whole folder, and the lookups
 * by id search those cached lists.
 */
#include "game/settings/AssetsManager.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "game/battle/buffs/BuffAsset.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/progression/battle_pass/BattlePassSeasonAsset.h"
#include "game/progression/quests/QuestAsset.h"
#include "game/progression/stages/QuestStagesAsset.h"
#include "game/progression/wardrobe/WardrobeAssets.h"
#include "game/settings/GeneralPrefabSettings.h"
#include "game/settings/GeneralSettings.h"

namespace game {

namespace {

// There is one cache for each asset type, not for each path. Two paths of the same type would
// share a slot, and the second would get what the first had loaded.
template <class T>
struct Cache {
    const T* asset = nullptr;
    std::vector<const T*> folder;
};

template <class T>
const T* Cached(std::string_view path) {
    // A reference to the slot itself, so the assignment below is what fills the cache.
    const T*& asset = PerLaunch<Cache<T>>().asset;
    // Null also means not loaded yet, so a missing asset is looked for again on each call.
    if (!asset) asset = AssetsManager::Load<T>(path);
    return asset;
}

template <class T>
const std::vector<const T*>& CachedFolder(std::string_view path) {
    std::vector<const T*>& folder = PerLaunch<Cache<T>>().folder;
    // An empty folder is likewise read again each time. Once filled, the list is not reassigned,
    // so references to it and its elements hold for the launch.
    if (folder.empty()) folder = AssetsManager::LoadAll<T>(path);
    return folder;
}

template <class T>
const T* FindById(const std::vector<const T*>& assets, std::string_view id, std::string_view what) {
    // A linear search that compares `Id` exactly. If two assets share an id, the first in the list
    // is returned.
    const auto found = std::ranges::find(assets, id, &T::Id);
    if (found != assets.end()) return *found;
    Log::Error("{} is null for Id = {}", what, id);
    return nullptr;
}

}  // namespace

const std::vector<const ItemAsset*>& AssetsManager::ItemAssets() {
    return CachedFolder<ItemAsset>(ItemAssetsPath);
}

const std::vector<const BuffAsset*>& AssetsManager::BuffAssets() {
    return CachedFolder<BuffAsset>(BuffAssetsPath);
}

const BattlePassSeasonAssetDB* AssetsManager::BattlePassSeasonAssetDB() {
    // The type needs `game::`, because within this class the bare name means the method.
    return Cached<game::BattlePassSeasonAssetDB>(BattlePassSeasonAssetDBPath);
}

const GeneralSettings* AssetsManager::GeneralSettings() {
    return Cached<game::GeneralSettings>(GeneralSettingsPath);
}

const GeneralPrefabSettings* AssetsManager::GeneralPrefabSettings() {
    return Cached<game::GeneralPrefabSettings>(GeneralPrefabSettingsPath);
}

const SkinAssetDB* AssetsManager::SkinAssetDB() {
    return Cached<game::SkinAssetDB>(SkinAssetDBPath);
}

const PetAssetDB* AssetsManager::PetAssetDB() {
    return Cached<game::PetAssetDB>(PetAssetDBPath);
}

const QuestsAsset* AssetsManager::QuestsAsset() {
    return Cached<game::QuestsAsset>(QuestsAssetPath);
}

const QuestStagesAsset* AssetsManager::QuestStagesAsset() {
    return Cached<game::QuestStagesAsset>(QuestStagesAssetPath);
}

const ItemAsset* AssetsManager::TryGetItemAsset(std::string_view id) {
    return FindById(ItemAssets(), id, "itemAsset");
}

const BuffAsset* AssetsManager::TryGetBuffAsset(std::string_view id) {
    return FindById(BuffAssets(), id, "BuffAsset");
}

}  // namespace game
