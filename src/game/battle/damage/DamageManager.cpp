/*
 * Carries single hits into the default damage rule, and offers the steps around a hit: health bar,
 * effect, number, analytics and the kill tally. A shot goes from LandShot through both Damage
 * overloads, which pack it into a DamageInfo.
 */
#include "game/battle/damage/DamageManager.h"

#include "engine/core/Launch.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/battle/damage/DamageRule.h"
#include "game/battle/units/Health.h"
#include "game/battle/units/UnitData.h"
#include "game/save/GameState.h"
#include "game/scene/EffectController.h"
#include "game/settings/Facade.h"
#include "game/ui/hud/DamageViewUI.h"

namespace game {

namespace {

struct KillEvents {
    Event<CloneSide, CloneSide> onKill;
    Event<CloneSide, CloneSide> onDie;
};

}  // namespace

Event<CloneSide, CloneSide>& DamageManager::OnKill() {
    return PerLaunch<KillEvents>().onKill;
}

Event<CloneSide, CloneSide>& DamageManager::OnDie() {
    return PerLaunch<KillEvents>().onDie;
}

void DamageManager::Damage(const Target& from, const Target& to, const CustomEffectData& effectData) {
    Damage(from, to, from->Damage(), effectData);
}

void DamageManager::Damage(const Target& from, const Target& to, float damage, const CustomEffectData& effectData) {
    // Fields not named here keep their defaults, so the rule sees both sides as None and a radius
    // of 0.
    DefaultDamageRule().Damage({.From = from, .To = to, .Damage = damage, .EffectData = effectData});
}

void DamageManager::LandShot(const std::shared_ptr<UnitData>& from, const Target& to, bool showDamage) {
    // The number is the shooter's own damage, shown before the rule has run.
    if (showDamage) ShowDamageNumber(*to, from->Damage());
    Damage(from, to, {from->HitEffectData.Effect, to->CenterPoint(), nullptr});
}

void DamageManager::ForceHideMiningObject(ITargetData& to) {
    // Goes straight to Health, past the damage rule, with no attacker. A hit of MaxHp covers
    // whatever is left, such as 30 of 100.
    to.Health().Damage(nullptr, to.Health().MaxHp());
    TryUpdateEnemyHealthBar(to, false, false);
}

void DamageManager::TryUpdateEnemyHealthBar(ITargetData& to, bool isPlayer, bool isPlayerDrone) {
    const auto& holder = to.Health().HealthBarHolder();
    // A target that is no unit passes on the last test alone, which ForceHideMiningObject relies
    // on when it sends false twice.
    if (holder && (isPlayer || isPlayerDrone || !to.AsUnit())) holder->UpdateEnemyHealthBar();
}

void DamageManager::TryShowHitEffect(const CustomEffectData& data) {
    if (data.Validate(false)) EffectController::Instance().Spawn(data);
}

void DamageManager::ShowDamageNumber(const ITargetData& to, float damage) {
    DamageViewUI::Instance().ShowDamage(to.CenterPoint()->Position(), damage, true);
}

void DamageManager::TrySendPlayerKillAnalytics(bool isPlayer, bool isPlayerDrone) {
    if (isPlayer || isPlayerDrone) ProxyAnalytics::SendPlayerKill();
}

void DamageManager::UpdateKillsAndDeaths(CloneSide fromSide, CloneSide toSide) {
    MatchState& match = Facade::State().MatchState;
    // The death below counts even without a killer's side, so deaths can outnumber kills.
    if (fromSide != CloneSide::None) match.AddKill(fromSide);
    match.AddDeath(toSide);
    // Raised after the match is updated, so that handlers find the new totals.
    OnKill().Raise(fromSide, toSide);
    OnDie().Raise(fromSide, toSide);
}

}  // namespace game
