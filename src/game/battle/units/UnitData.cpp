/*
 * Fills in a fighter's combat record and updates its area and kill reward; the constructor uses
 * the same setter, so a reward exists from the start.
 */
#include "game/battle/units/UnitData.h"

#include "game/economy/rewards/GiveItemsRewardData.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

UnitData::UnitData(std::shared_ptr<game::Health> health, Ref<IPositionHolder> positionHolder, game::CloneSide side,
                   game::CloneTargetType cloneTargetType, double killRewardSum, int itemsPerReward)
    : _cloneSide(side), _cloneTargetType(cloneTargetType), _positionHolder(positionHolder), _health(std::move(health)) {
    SetKillRewardData(killRewardSum, itemsPerReward);
}

void UnitData::SetTeleportDestinationType(game::TeleportDestinationType type) {
    // Stored before the event, so a handler that reads the unit sees the new area.
    _teleportDestinationType = type;
    OnTeleportDestinationTypeChanged.Raise(type);
}

void UnitData::SetKillRewardData(double killRewardSum, int itemsPerReward) {
    // Starting afresh keeps anything from an earlier reward out of this one.
    KillRewardData = {};
    KillRewardData.GiveItems->InitItems({{Facade::Settings().CoinAsset, killRewardSum}});
    KillRewardData.ItemsPerReward = itemsPerReward;
}

}  // namespace game
