/*
 * Decides when a building may offer a video during its reload. The pause and the taken place are
 * kept per launch and shared by all buildings: SetHasButton changes them, DoUpdate runs the pause
 * down, and CanOffer reads them.
 */
#include "game/ads/PremiumButtonsManager.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "game/ads/PremiumButtonUI.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {
namespace {

struct Offers {
    WaitTimeLogic reloadLogic;
    bool hasButton = false;
};

}  // namespace

bool PremiumButtonsManager::IsShowing(const Ref<PremiumButtonUI>& button) {
    return button && button->IsShow();
}

bool PremiumButtonsManager::CanShow() {
    const Offers& offers = PerLaunch<Offers>();
    return !offers.reloadLogic.IsWait() && !offers.hasButton;
}

bool PremiumButtonsManager::InRange(float currentPercent) {
    const GeneralSettings& settings = Facade::Settings();
    return std::ranges::any_of(settings.ShowPremiumButtonPercent, [&](float percent) {
        // Both ends count. For a moment of 0.5 and a delta of 0.05, fractions from 0.45 to 0.5
        // pass.
        return percent - settings.ShowPremiumButtonPercentDelta <= currentPercent && currentPercent <= percent;
    });
}

bool PremiumButtonsManager::CanOffer(const Ref<PremiumButtonUI>& button, std::int64_t reloadEnd,
                                     std::int64_t reloadSeconds) {
    // A showing offer skips the tests below: it holds the place itself, so CanShow would refuse it
    // on the next frame.
    if (IsShowing(button)) return true;
    if (!CanShow() || !Helper::IsReload(reloadEnd) || reloadSeconds <= 0) return false;
    // With 30 of 120 seconds left, the fraction is 0.25. The test above keeps the divisor from
    // being zero.
    return InRange(Helper::GetLeftReloadTime(reloadEnd) / static_cast<float>(reloadSeconds));
}

void PremiumButtonsManager::SetHasButton(bool hasButton) {
    Offers& offers = PerLaunch<Offers>();
    if (offers.hasButton == hasButton) return;
    offers.hasButton = hasButton;
    // Hiding a button frees the place but leaves the pause running.
    if (hasButton) offers.reloadLogic.Start(Facade::Settings().PremiumButtonReloadTime);
}

void PremiumButtonsManager::DoUpdate(float deltaTime) {
    PerLaunch<Offers>().reloadLogic.TryUpdateWait(deltaTime);
}

void PremiumButtonsManager::Clear() {
    PerLaunch<Offers>() = {};
}

}  // namespace game
