#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

class FortuneWheelCell;
class RewardData;

enum class FortuneWheelRewardTierType { Common = 0, Rare = 1, Epic = 2 };

struct FortuneWheelRewardData {
    void Describe(Fields& fields);

    std::string Id;  ///< What the save knows it by.
    const Sprite* Icon = nullptr;
    std::string AdditionalText;
    std::shared_ptr<RewardData> Reward;
};

struct FortuneWheelRewardTier {
    void Describe(Fields& fields);

    const FortuneWheelRewardData* TryGetRewardDataById(std::string_view id) const;

    /// Null when `rewardIds` names them all.
    const FortuneWheelRewardData* TryGetRandomNotRepeatRewardData(const std::vector<std::string>& rewardIds) const;

    FortuneWheelRewardTierType Type = FortuneWheelRewardTierType::Common;
    Template<FortuneWheelCell> CellPrefab;
    std::vector<FortuneWheelRewardData> Rewards;
};

struct FortuneWheelRewardTiers {
    void Describe(Fields& fields);

    /// Null, with a logged error, when there is none.
    const FortuneWheelRewardTier* TryGetTierByType(FortuneWheelRewardTierType type) const;

    std::vector<FortuneWheelRewardTier> Tiers;
};

/// What is on the fortune wheel, what a spin costs, and how luck runs.
struct FortuneWheelSettings : Asset {
    void Describe(Fields& fields) override;

    ItemInstance FirstSpinCost;
    ItemInstance GeneralSpinCost;
    FortuneWheelRewardTiers RewardTiers;
    std::vector<FortuneWheelRewardTierType> SpinKit;       ///< The tier of each slot.
    std::vector<FortuneWheelRewardTierType> DropSequence;  ///< The tier of each win, over and over.
};

}  // namespace game
