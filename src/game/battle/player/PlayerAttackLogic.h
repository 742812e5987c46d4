#pragma once

#include "game/battle/player/AbstractAttackLogic.h"
#include "game/battle/player/PlayerAttackData.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class IGetUnlocked;
class Weapon;

/// Swings whenever a weapon finds a target, and lands each hit on the animation's event.
class PlayerAttackLogic : public AbstractAttackLogic {
public:
    PlayerAttackLogic(Ref<IGetUnlocked> getUnlocked, PlayerAttackData playerAttackData)
        : _getUnlocked(getUnlocked), _playerAttackData(std::move(playerAttackData)) {}

    void DoUpdate(float delta) override;
    void EndAttack() override { SetAttack(false); }
    void AttackAnim() override;
    void EndAttackAnim() override;
    bool CanRotateUnitInIdle() const override;
    Targets TryGetPossibleTargets() const override { return FindTargets(/*checkAngle=*/false); }

protected:
    /// It may change the weapon in hand.
    virtual bool CanStartAttack();

    /// While this is false, the animation loops.
    virtual bool CanEndAttack() const;

    UnitData& Data() const { return *_playerAttackData.PlayerData; }

    /// What a blow would hit now.
    Targets TryConfirmTarget() const { return FindTargets(/*checkAngle=*/true); }

private:
    Weapon* CurrentWeapon() const;
    Targets FindTargets(bool checkAngle) const;
    void StartAttack();
    void SetAttack(bool isAttack);

    void Hit(const Target& target, float damage) const;
    void Shoot(const Weapon& weapon, const Target& target) const;
    void StrikeChain(const Weapon& weapon, const Target& first) const;

    Ref<IGetUnlocked> _getUnlocked;
    PlayerAttackData _playerAttackData;
    bool _isAttack = false;
    WaitTimeLogic _delayLogic;
};

/// Swings once at a time at whatever is near, in front or not, and only on the arena.
class ConePlayerAttackLogic : public PlayerAttackLogic {
public:
    using PlayerAttackLogic::PlayerAttackLogic;

private:
    bool CanStartAttack() override;
    bool CanEndAttack() const override { return true; }
};

/// Attacks only what is in front.
class InRangePlayerAttackLogic : public PlayerAttackLogic {
public:
    using PlayerAttackLogic::PlayerAttackLogic;

private:
    bool CanStartAttack() override;
};

}  // namespace game
