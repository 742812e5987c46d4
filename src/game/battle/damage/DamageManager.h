#pragma once

#include "engine/core/Event.h"
#include "game/battle/damage/DamageInfo.h"

namespace game {

/// The way in for every single hit, and the steps that all damage rules share.
class DamageManager {
public:
    /// Both are raised for every counted kill, in this order, with the killer's side and the victim's.
    static Event<CloneSide, CloneSide>& OnKill();
    static Event<CloneSide, CloneSide>& OnDie();

    /// With the attacker's own damage.
    static void Damage(const Target& from, const Target& to, const CustomEffectData& effectData);
    static void Damage(const Target& from, const Target& to, float damage, const CustomEffectData& effectData);

    /// A shot arrives, with the shooter's damage and its hit effect on the target.
    static void LandShot(const std::shared_ptr<UnitData>& from, const Target& to, bool showDamage);

    /// Uses a mining object up, with no kill to anyone's name.
    static void ForceHideMiningObject(ITargetData& to);

    /// A clone's bar shows only for the hits of the player and the player's drones; a mining object's for any.
    static void TryUpdateEnemyHealthBar(ITargetData& to, bool isPlayer, bool isPlayerDrone);
    static void TryShowHitEffect(const CustomEffectData& data);

    /// Floats a number up from the target.
    static void ShowDamageNumber(const ITargetData& to, float damage);
    static void TrySendPlayerKillAnalytics(bool isPlayer, bool isPlayerDrone);

    /// Books a kill in the match, and announces it. A killer of no side is not booked.
    static void UpdateKillsAndDeaths(CloneSide fromSide, CloneSide toSide);
};

}  // namespace game
