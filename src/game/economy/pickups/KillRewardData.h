#pragma once

#include <memory>

namespace game {

class GiveItemsRewardData;

/// What a death drops.
struct KillRewardData {
    KillRewardData();

    std::shared_ptr<GiveItemsRewardData> GiveItems;  ///< Never null.
    int ItemsPerReward = 0;                          ///< Into how many pieces each item's amount is split.
};

}  // namespace game
