/*
 * Loads the wheel's setup and answers lookups in it. Slots name tiers by type and the save names
 * rewards by id, so those are the two search keys. The lookups return pointers into the vectors,
 * which hold only as long as the vectors are left unchanged.
 */
#include "game/progression/wheel/FortuneWheelSettings.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneFields.h"
#include "game/economy/rewards/RewardData.h"
#include "game/progression/wheel/FortuneWheelCell.h"

namespace game {

REGISTER_KIND(FortuneWheelSettings);

void FortuneWheelRewardData::Describe(Fields& fields) {
    // A saved slot finds its reward by this id. Once it is renamed, the slot draws a new reward.
    fields.Require("Id", Id);
    fields.Add("Icon", Icon);
    fields.Add("AdditionalText", AdditionalText);
    fields.Require("Reward", Reward);
}

void FortuneWheelRewardTier::Describe(Fields& fields) {
    fields.Require("Type", Type);
    fields.Require("CellPrefab", CellPrefab);
    fields.Add("Rewards", Rewards);
}

const FortuneWheelRewardData* FortuneWheelRewardTier::TryGetRewardDataById(std::string_view id) const {
    const auto found = std::ranges::find(Rewards, id, &FortuneWheelRewardData::Id);
    return found != Rewards.end() ? &*found : nullptr;
}

const FortuneWheelRewardData* FortuneWheelRewardTier::TryGetRandomNotRepeatRewardData(
    const std::vector<std::string>& rewardIds) const {
    std::vector<const FortuneWheelRewardData*> spare;
    for (const FortuneWheelRewardData& data : Rewards) {
        // With rewards A, B and C and the saved ids A and B, only C is spare. Ids are compared
        // whatever their tier, so one used in two tiers counts as taken in both.
        if (std::ranges::find(rewardIds, data.Id) == rewardIds.end()) spare.push_back(&data);
    }
    return spare.empty() ? nullptr : spare[Random().Range(0, static_cast<int>(spare.size()))];
}

void FortuneWheelRewardTiers::Describe(Fields& fields) {
    fields.Add("Tiers", Tiers);
}

const FortuneWheelRewardTier* FortuneWheelRewardTiers::TryGetTierByType(FortuneWheelRewardTierType type) const {
    const auto found = std::ranges::find(Tiers, type, &FortuneWheelRewardTier::Type);
    if (found != Tiers.end()) return &*found;
    Log::Error("FortuneWheelRewardTiers: can not found tier by type {}", NameOf(type));
    return nullptr;
}

void FortuneWheelSettings::Describe(Fields& fields) {
    fields.Require("FirstSpinCost", FirstSpinCost);
    fields.Require("GeneralSpinCost", GeneralSpinCost);
    fields.Add("RewardTiers", RewardTiers);
    // A tier needs at least as many different rewards as it has slots here, or the wheel cannot be
    // filled.
    fields.Add("SpinKit", SpinKit);
    fields.Add("DropSequence", DropSequence);
    // The controller takes the win count modulo this size, which must not be zero.
    fields.Check("DropSequence", !DropSequence.empty(), "needs at least one entry");
}

}  // namespace game
