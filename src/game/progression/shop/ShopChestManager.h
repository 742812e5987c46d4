#pragma once

namespace game {

/// The rules of the shop's chest: free once its cooldown is over, and once more for a video after each free opening.
class ShopChestManager {
public:
    /// Binds to the saved tree.
    static void Load();

    /// Seconds; 0 or less when the chest is ready.
    static int GetTimeLeftCooldownChest();
    static bool CanOpenShopChestForAds();
    static void SetCanOpenShopChestForAds(bool canOpen);

    /// Restarts the cooldown.
    static void ResetLastTimeOpen();
    static void IssueRewardForOpeningChest(bool isFree);
};

}  // namespace game
