/*
 * Deals damage in several ways and reports the outcome to the score, the rewards and the screen.
 * Each rule changes Health and then passes the result to DamageManager, and the rules whose kills
 * count look at what Health's Damage returned. The two area rules share one loop, DamageArea, and
 * differ in their test and in where their numbers come from. The other rules act on the target or
 * source named in the DamageInfo. The rules change nothing in themselves while they deal damage.
 */
#include "game/battle/damage/DamageRule.h"

#include "engine/content/Fields.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/KillRewardManager.h"
#include "game/ui/hud/DamageViewUI.h"

namespace game {

namespace {

/// Hits those who are on the arena now, pass the test, and still live when their turn comes.
template <class IsHit>
void DamageArea(CloneSide fromSide, float damage, const std::string& damageText, IsHit isHit) {
    for (const auto& unit : CloneController::Instance().GetUnits(TeleportDestinationType::Arena)) {
        // Asked at each unit's turn, not once before the loop, because an earlier hit may have
        // changed who is alive.
        if (unit->Health().IsDie() || !isHit(*unit)) continue;
        // The hit names no attacker, so the side passed in is what gets the credit below.
        const bool wasKill = unit->Health().Damage(nullptr, damage);
        DamageManager::TryUpdateEnemyHealthBar(*unit, fromSide == CloneSide::Player, false);
        if (wasKill) {
            KillRewardManager::TryGiveReward(fromSide, *unit);
            DamageManager::UpdateKillsAndDeaths(fromSide, unit->CloneSide());
        }
        // This must stay below the kill block. Above it, kills of other units would bring no
        // reward and no score.
        if (!unit->IsPlayer()) continue;
        if (damageText.empty()) {
            DamageManager::ShowDamageNumber(*unit, damage);
        } else {
            DamageViewUI::Instance().ShowDamage(unit->CenterPoint()->Position(), damageText, true);
        }
    }
}

}  // namespace

void DefaultDamageRule::Damage(const DamageInfo& damageInfo) const {
    // A hit may come without a source, but `To` is dereferenced unchecked and must be set.
    UnitData* attacker = damageInfo.From ? damageInfo.From->AsUnit() : nullptr;
    UnitData* victim = damageInfo.To->AsUnit();
    const bool isPlayer = attacker && attacker->IsPlayer();
    const bool isPlayerDrone = attacker && attacker->IsDrone() && attacker->CloneSide() == CloneSide::Player;

    const bool wasKill = damageInfo.To->Health().Damage(damageInfo.From, damageInfo.Damage);
    DamageManager::TryUpdateEnemyHealthBar(*damageInfo.To, isPlayer, isPlayerDrone);
    DamageManager::TryShowHitEffect(damageInfo.EffectData);
    // Bar and effect are done by now, so they show for every hit. Reward, analytics and score need
    // a kill with a unit at both ends.
    if (!wasKill || !attacker || !victim) return;

    KillRewardManager::TryGiveReward(attacker->CloneSide(), *victim);
    DamageManager::TrySendPlayerKillAnalytics(isPlayer, isPlayerDrone);
    DamageManager::UpdateKillsAndDeaths(attacker->CloneSide(), victim->CloneSide());
}

void AllDamageOnArenaRule::Damage(const DamageInfo& damageInfo) const {
    // The side that gets the kills and the side that is spared are separate fields, so a shot can
    // strike the side it is credited to.
    DamageArea(damageInfo.FromSide, damageInfo.Damage, "",
               [&](const UnitData& unit) { return unit.CloneSide() != damageInfo.ExceptSide; });
}

void DamageInRadiusData::Describe(Fields& fields) {
    fields.Add("Radius", Radius);
    fields.Add("Damage", Damage);
    fields.Add("FromSide", FromSide);
    fields.Add("DamageText", DamageText);
}

void AllDamageUnitsInRadiusRule::Damage(const DamageInfo& damageInfo) const {
    // Side, damage and text come from the rule's own data. Of the DamageInfo only CenterPoint is
    // read, so a caller's Damage or FromSide has no effect here.
    DamageArea(_data.FromSide, _data.Damage, _data.DamageText, [&](const UnitData& unit) {
        return unit.CloneSide() != _data.FromSide &&
               AIUnitUtils::IsNear(damageInfo.CenterPoint, unit.PositionHolder().GetPosition(), _data.Radius);
    });
}

void TrapDamageRule::Damage(const DamageInfo& damageInfo) const {
    ITargetData& target = *damageInfo.To;
    // The armour must be tested before Hit is called on it, so that the test sees the state left
    // by earlier hits and not by this one.
    if (target.IsDrone() || target.Health().TrapArmor().IsActive()) return;
    target.Health().TrapArmor().Hit();
    DamageManager::ShowDamageNumber(target, damageInfo.Damage);
    // The result is dropped on purpose of the rule: a death here goes on to no reward or score.
    target.Health().Damage(damageInfo.From, damageInfo.Damage);
    DamageManager::TryUpdateEnemyHealthBar(target, true, false);
    DamageManager::TryShowHitEffect(damageInfo.EffectData);
}

void YourselfDamageRule::Damage(const DamageInfo& damageInfo) const {
    // `From` is the one hurt and must be set. `To` is not read.
    damageInfo.From->Health().Damage(nullptr, damageInfo.Damage);
    DamageManager::TryShowHitEffect(damageInfo.EffectData);
}

}  // namespace game
