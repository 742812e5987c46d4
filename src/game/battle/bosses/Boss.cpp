/*
 * Sets up a boss as a unit, enters it with the CloneController and has each hit on it rewarded.
 * Init ties the boss to its health and its record, OnDie takes it off the controller, and Clear
 * drops the hit subscription.
 */
#include "game/battle/bosses/Boss.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/ai/MoveAgent.h"
#include "game/battle/bosses/BossAIData.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/KillRewardManager.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(Boss);

void Boss::Describe(Fields& fields) {
    AbilityUnit::Describe(fields);
    fields.Require("_moveAgent", _moveAgent);
    fields.Require("_spawnEffectPoint", _spawnEffectPoint);
}

void Boss::Init(CloneTargetType cloneTargetType, const Template<Armor>& armor, const WeaponTemplates& weapons,
                std::shared_ptr<PatrolPathData> patrolPathData, TeleportDestinationType teleportDestinationType,
                double killRewardSum, int killItemsPerReward, int damageItemsPerReward) {
    Validate();
    _damageItemsPerReward = damageItemsPerReward;
    const auto health = std::make_shared<Health>();
    // The handler reads Data() when a hit lands, not here, because the record is made only further
    // down.
    _damaged = health->OnGetDamage.Subscribe([this](const Target& from, float damage) {
        KillRewardManager::TryGiveRewardOnBossDamage(from.get(), damage, *Data(), _damageItemsPerReward);
    });
    // The agent is set up before the record takes its reference to it.
    _moveAgent->Init(_moveCollider);
    InitUnit(std::make_shared<BossAIData>(health, *_moveAgent, &_armorAndWeaponLogic, std::move(patrolPathData),
                                          teleportDestinationType, CloneSide::Boss, cloneTargetType, killRewardSum,
                                          killItemsPerReward),
             armor, weapons, {}, Facade::Settings().BossTriggerAnimationDatas);
    // This comes last, since from here on others can reach the boss through its finished record.
    CloneController::Instance().AddUnit(Data());
}

void Boss::OnDie() {
    // With no controller awake there is no list to leave, and the boss still perishes.
    if (CloneController::IsAwake()) CloneController::Instance().RemoveUnit(*Data());
    Perish(Facade::Settings().BossDieTime);
}

void Boss::Clear() {
    AbilityUnit::Clear();
    // The handler holds `this`, so it must not stay subscribed once the boss is cleared.
    _damaged = {};
}

}  // namespace game
