#pragma once

#include "game/framework/Prelude.h"

namespace game {

class MatchInfoController;
struct AdsSettingsAsset;
struct AnalyticsSettingsAsset;
struct GameState;
struct GeneralPrefabSettings;
struct GeneralSettings;
struct QuestsAsset;
struct QuestStagesAsset;

/// Short ways to the saved tree and the settings. Asking for an asset that is missing throws.
class Facade {
public:
    static GameState& State();
    static const GeneralSettings& Settings();
    static const QuestsAsset& GeneralQuestsAsset();
    static const QuestStagesAsset& GeneralQuestStagesAsset();
    static const AdsSettingsAsset& AdsSettings();
    static const AnalyticsSettingsAsset& AnalyticsSettings();
    static const GeneralPrefabSettings& PrefabSettings();
    static game::MatchInfoController& MatchInfoController();
};

}  // namespace game
