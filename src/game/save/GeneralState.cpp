/*
 * Names the general record's fields for the save and takes the default player name from the
 * settings.
 */
#include "game/save/GeneralState.h"

#include "engine/content/Fields.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void GeneralState::Describe(Fields& fields) {
    fields.Add("CurrentSaveVersion", CurrentSaveVersion);
    fields.Add("IsGDPRAccepted", IsGDPRAccepted);
    fields.Add("IsAdsDisabled", IsAdsDisabled);
    fields.Add("IsInterstitialAdsDisabled", IsInterstitialAdsDisabled);
    fields.Add("IsBannerAdsDisabled", IsBannerAdsDisabled);
    fields.Add("PlayerName", PlayerName);
    fields.Add("IsWasRateUs", IsWasRateUs);
}

// Runs for each `GeneralState` built without a name, so making even a temporary `GameState` needs
// the settings to be loadable.
std::string GeneralState::DefaultPlayerName() {
    return Facade::Settings().DefaultPlayerName;
}

}  // namespace game
