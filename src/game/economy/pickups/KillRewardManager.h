#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/battle/units/CloneSide.h"
#include "game/battle/units/TeleportDestinationType.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/economy/pickups/KillRewardData.h"

namespace game {

class ITargetData;
class UnitData;

/// Pays for kills, hits on a boss and mining, in pieces that scatter toward the middle of the arena.
class KillRewardManager {
public:
    /// Only the player's side is paid: the unit's own reward, then those that the settings give for every kill.
    static void TryGiveReward(CloneSide killSide, const UnitData& dieUnitData);

    /// Coins for the damage, when `from` is a unit of the player's side.
    static void TryGiveRewardOnBossDamage(ITargetData* from, float damage, const UnitData& bossUnitData,
                                          int itemsPerReward);

    static void AddKillReward(const KillRewardData& killRewardData, Vec3 spawnPosition, Vec3 groundPosition);
    static KillRewardData CreateKillRewardData(std::vector<ItemInstance> items, int itemsPerReward);

    /// Drops one amount in that many pieces, which are saved as pending until they are taken.
    static void Scatter(const ItemInstance& item, int pieces, Vec3 spawnPosition, Vec3 groundPosition,
                        TeleportDestinationType area);
};

}  // namespace game
