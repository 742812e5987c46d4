#pragma once

#include "game/save/ISaveState.h"
#include "game/save/SaveUpdater.h"

namespace game {

/// What belongs to the install rather than to a feature.
struct GeneralState : ISaveState {
    void Describe(Fields& fields);

    static std::string DefaultPlayerName();

    int CurrentSaveVersion = SaveUpdater::CurrentSaveVersion;
    bool IsGDPRAccepted = false;
    bool IsAdsDisabled = false;
    bool IsInterstitialAdsDisabled = false;
    bool IsBannerAdsDisabled = false;
    std::string PlayerName = DefaultPlayerName();
    bool IsWasRateUs = false;
};

}  // namespace game
