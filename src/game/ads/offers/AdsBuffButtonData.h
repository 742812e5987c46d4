#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/IGetWeight.h"
#include "game/framework/Prelude.h"

namespace game {

struct BuffAsset;

struct AdsBuffButtonData : IGetWeight {
    void Describe(Fields& fields);
    float GetWeight() const override { return Weight; }

    float Weight = 1;
    const game::BuffAsset* BuffAsset = nullptr;
    Template<> ViewPrefab;  ///< Shown beside the button; may be empty.
};

/// The buffs that a quest offers to a player who has died.
struct AdsBuffButtonDatas {
    void Describe(Fields& fields);

    std::vector<AdsBuffButtonData> Datas;
};

}  // namespace game
