#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/framework/Prelude.h"

namespace game {

class PremiumButtonUI;

/// Lets one premium offer show at a time, and keeps a pause from the appearance of one to that of the next.
class PremiumButtonsManager {
public:
    static bool IsShowing(const Ref<PremiumButtonUI>& button);
    static bool CanShow();

    /// Whether a reload with this fraction left is at one of the settings' moments for an offer.
    static bool InRange(float currentPercent);

    /// Whether a building's offer may stay or appear. Its reload ends at the Unix second `reloadEnd`, and takes
    /// `reloadSeconds` in all.
    static bool CanOffer(const Ref<PremiumButtonUI>& button, std::int64_t reloadEnd, std::int64_t reloadSeconds);

    static void SetHasButton(bool hasButton);
    static void DoUpdate(float deltaTime);

    /// For the end of a scene, whose offer goes with it.
    static void Clear();
};

}  // namespace game
