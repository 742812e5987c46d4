/*
 * Turns kills and boss damage into pieces lying in the world. The unit's own reward and the boss
 * coins both go through AddKillReward, which hands one item at a time to Scatter, where the amount
 * is split, registered and thrown. Two points travel together all the way: where the pieces
 * appear, and the position from which their ground point is worked out.
 */
#include "game/economy/pickups/KillRewardManager.h"

#include <cmath>

#include "game/battle/units/IPositionHolder.h"
#include "game/battle/units/UnitData.h"
#include "game/economy/pickups/AbstractPickUpItem.h"
#include "game/economy/pickups/AutoPickUpItemManager.h"
#include "game/economy/pickups/PickUpItemFactory.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void KillRewardManager::TryGiveReward(CloneSide killSide, const UnitData& dieUnitData) {
    if (killSide != CloneSide::Player) return;
    const Vec3 spawn = dieUnitData.CenterPoint()->Position();
    const Vec3 ground = dieUnitData.PositionHolder().GetPosition();
    AddKillReward(dieUnitData.KillRewardData, spawn, ground);
    RewardManager::TryGiveReward(Facade::Settings().KillClonesRewardDatas,
                                 ContextRewardData{.SpawnPosition = spawn, .GroundPosition = ground});
}

void KillRewardManager::TryGiveRewardOnBossDamage(ITargetData* from, float damage, const UnitData& bossUnitData,
                                                  int itemsPerReward) {
    const UnitData* attacker = from ? from->AsUnit() : nullptr;
    if (!attacker || attacker->CloneSide() != CloneSide::Player) return;
    const GeneralSettings& settings = Facade::Settings();
    // Rounded down to whole coins: 0.5 per point and 15 damage give 7, not 7.5. A hit worth less
    // than one coin gives 0, which is split into no pieces at all.
    const ItemInstance coins{settings.CoinAsset, std::floor(settings.CoinsPerHp * damage)};
    AddKillReward(CreateKillRewardData({coins}, itemsPerReward), bossUnitData.CenterPoint()->Position(),
                  bossUnitData.PositionHolder().GetPosition());
}

void KillRewardManager::AddKillReward(const KillRewardData& killRewardData, Vec3 spawnPosition, Vec3 groundPosition) {
    for (const ItemInstance& item : killRewardData.GiveItems->GiveItems()) {
        // Each item is split on its own, so two items with ItemsPerReward at 5 can drop up to 10
        // pieces.
        Scatter(item, killRewardData.ItemsPerReward, spawnPosition, groundPosition, TeleportDestinationType::Arena);
    }
}

void KillRewardManager::Scatter(const ItemInstance& item, int pieces, Vec3 spawnPosition, Vec3 groundPosition,
                                TeleportDestinationType area) {
    const GeneralSettings& settings = Facade::Settings();
    const Vec3 ground = PickUpItemMovement::GroundPoint(groundPosition);
    // The pieces come back with their reward already set, which AddItem needs in order to count
    // them as pending.
    for (AbstractPickUpItem* piece : PickUpItemFactory::SpawnItems(item, pieces, spawnPosition, area)) {
        AutoPickUpItemManager::AddItem(*piece);
        piece->Movement().LaunchRandom(ground, settings.KillRewardCenterPosition, settings.KillRewardSpawnAngle);
    }
}

KillRewardData KillRewardManager::CreateKillRewardData(std::vector<ItemInstance> items, int itemsPerReward) {
    KillRewardData data;
    // The constructor of KillRewardData has already made GiveItems, so it can be filled without a
    // null check.
    data.GiveItems->InitItems(std::move(items));
    data.ItemsPerReward = itemsPerReward;
    return data;
}

}  // namespace game
