/*
 * Declares static access to the shared assets, so that callers need neither paths nor an instance.
 * The named getters keep what they load, whereas `Load` and `LoadAll` go to the content on each
 * call.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "game/framework/Prelude.h"

namespace game {

// Declarations are enough here, as the getters deal only in pointers. Code that looks inside an
// asset has to include that asset's own header.
struct BattlePassSeasonAssetDB;
struct BuffAsset;
struct GeneralPrefabSettings;
struct GeneralSettings;
struct ItemAsset;
struct PetAssetDB;
struct QuestsAsset;
struct QuestStagesAsset;
struct SkinAssetDB;

/// The settings and catalogues that live at fixed paths. Each is loaded on first use and kept for the launch; a missing
/// one is null.
class AssetsManager {
public:
    // This path and the next are folders, from which every asset of the type is loaded; the others
    // each name a single asset.
    static constexpr std::string_view ItemAssetsPath = "ItemAssets";
    static constexpr std::string_view BuffAssetsPath = "BuffAssets";
    static constexpr std::string_view BattlePassSeasonAssetDBPath = "BattlePass/BattlePassSeasonAssetDB";
    static constexpr std::string_view GeneralSettingsPath = "GeneralSettings";
    static constexpr std::string_view GeneralPrefabSettingsPath = "GeneralPrefabSettings";
    static constexpr std::string_view SkinAssetDBPath = "Skins/SkinAssetDB";
    static constexpr std::string_view PetAssetDBPath = "Pets/PetAssetDB";
    static constexpr std::string_view QuestsAssetPath = "QuestAssets/QuestsAsset";
    static constexpr std::string_view QuestStagesAssetPath = "QuestStages/QuestStagesAsset";

    // The list getters have no null to return: a folder without assets gives an empty list.
    static const std::vector<const ItemAsset*>& ItemAssets();
    static const std::vector<const BuffAsset*>& BuffAssets();
    // From here on the getters return a pointer that may be null, so check it before use.
    static const game::BattlePassSeasonAssetDB* BattlePassSeasonAssetDB();
    static const game::GeneralSettings* GeneralSettings();
    static const game::GeneralPrefabSettings* GeneralPrefabSettings();
    static const game::SkinAssetDB* SkinAssetDB();
    static const game::PetAssetDB* PetAssetDB();
    static const game::QuestsAsset* QuestsAsset();
    static const game::QuestStagesAsset* QuestStagesAsset();

    // Not cached, and needs the full definition of `T` where it is called. For a type that has a
    // getter above, the getter avoids repeated loading.
    template <class T>
    static const T* Load(std::string_view path) {
        return Content::Load<T>(path);
    }

    // Returns a new list by value; the assets it points to are not copied.
    template <class T>
    static std::vector<const T*> LoadAll(std::string_view path) {
        return Content::LoadAll<T>(path);
    }

    /// Null, with a logged error, when none has that id.
    static const ItemAsset* TryGetItemAsset(std::string_view id);
    static const BuffAsset* TryGetBuffAsset(std::string_view id);
};

}  // namespace game
