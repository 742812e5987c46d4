// The ways in which damage is dealt: who is hit, what shows, and whether a kill counts.
#pragma once

#include <string>

#include "game/battle/damage/DamageInfo.h"

namespace game {

class DamageRule {
public:
    virtual ~DamageRule() = default;
    virtual void Damage(const DamageInfo& damageInfo) const = 0;
};

/// `From`, if there is one, hits `To`. A kill counts when both are units.
class DefaultDamageRule : public DamageRule {
public:
    void Damage(const DamageInfo& damageInfo) const override;
};

/// Hits everyone on the arena but `ExceptSide`. Kills count for `FromSide`.
class AllDamageOnArenaRule : public DamageRule {
public:
    void Damage(const DamageInfo& damageInfo) const override;
};

struct DamageInRadiusData {
    void Describe(Fields& fields);

    float Radius = 1;
    float Damage = 1;
    CloneSide FromSide = CloneSide::None;  ///< Is spared, and has the kills.
    std::string DamageText;                ///< If given, shows on the player in place of the number.
};

/// Hits everyone on the arena near `CenterPoint`, at any height.
class AllDamageUnitsInRadiusRule : public DamageRule {
public:
    explicit AllDamageUnitsInRadiusRule(DamageInRadiusData data) : _data(std::move(data)) {}

    void Damage(const DamageInfo& damageInfo) const override;

private:
    DamageInRadiusData _data;
};

/// Hits `To` unless it flies or its trap armour is up. A kill does not count.
class TrapDamageRule : public DamageRule {
public:
    void Damage(const DamageInfo& damageInfo) const override;
};

/// `From` hurts itself. A kill does not count.
class YourselfDamageRule : public DamageRule {
public:
    void Damage(const DamageInfo& damageInfo) const override;
};

}  // namespace game
