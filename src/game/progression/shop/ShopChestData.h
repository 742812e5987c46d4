#pragma once

#include <memory>
#include <string>

#include "game/framework/Prelude.h"

namespace game {

class RewardData;

/// What the shop's free chest holds, and how often.
struct ShopChestData {
    void Describe(Fields& fields);

    int Cooldown = 7200;  ///< Seconds of the wall clock.
    std::shared_ptr<game::RewardData> RewardData;
    std::string PlacementName = "shop_chest";
};

}  // namespace game
