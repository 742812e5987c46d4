#pragma once

#include <cstdint>

#include "game/save/ISaveState.h"

namespace game {

struct ShopChestState : ISaveState {
    void Describe(Fields& fields);

    std::int64_t LastOpenTime = 0;  ///< The Unix second of the last free opening.
    bool CanOpenForAds = true;
};

/// The shop's free chest.
struct ShopState : ISaveState {
    void Describe(Fields& fields);

    game::ShopChestState ShopChestState;
};

}  // namespace game
