/*
 * Drives an attack from frame polling and two animation callbacks. DoUpdate raises the animator's
 * attack flag once the weapon is ready, AttackAnim lands the blow, and EndAttackAnim starts the
 * weapon's delay and decides whether the flag drops. Targets are looked up afresh at each stage,
 * so nothing found at the start is relied on later. The derived classes alter only the conditions
 * for starting and ending.
 */
#include "game/battle/player/PlayerAttackLogic.h"

#include "engine/animation/Animator.h"
#include "game/battle/ai/AIUnitUtils.h"
#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/damage/DamageManager.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/projectiles/Projectile.h"
#include "game/battle/projectiles/ProjectileFactory.h"
#include "game/battle/units/CloneController.h"
#include "game/framework/CoroutineController.h"
#include "game/framework/Helper.h"
#include "game/framework/IGetUnlocked.h"

namespace game {
namespace {

constexpr std::string_view IsAttackName = "IsAttack";

/// The victims of a lightning strike in order: each is drawn from the enemies near the one before.
Targets DrawChain(const Target& first, const Units& enemies, const LightningBoltData& data) {
    Targets chain{first};
    // StepCount includes the first victim: 3 allows two more, and 2.5 does too, since 2.5 > 2
    // still adds a third. The first is struck even at 0.
    while (data.StepCount > static_cast<float>(chain.size())) {
        const Vec3 last = chain.back()->PositionHolder().GetPosition();
        Targets candidates;
        for (const std::shared_ptr<UnitData>& enemy : enemies) {
            // Each victim is struck once at most, so the chain cannot bounce back and forth
            // between two enemies.
            if (std::ranges::find(chain, enemy) != chain.end()) continue;
            if (AIUnitUtils::IsNear(last, enemy->PositionHolder().GetPosition(), data.StepRange)) {
                candidates.push_back(enemy);
            }
        }
        if (candidates.empty()) break;
        chain.push_back(*Helper::Random(candidates));
    }
    return chain;
}

}  // namespace

void PlayerAttackLogic::DoUpdate(float delta) {
    // CanStartAttack may change the weapon, so IsRetired is asked after it and sees the result of
    // that change.
    if (CanStartAttack() && !IsRetired()) StartAttack();
    // The delay advances after the check above, so a delay that runs out now permits an attack on
    // the next update at the earliest.
    _delayLogic.TryUpdateWait(delta);
}

bool PlayerAttackLogic::CanStartAttack() {
    // The order matters: the weapon may change only when unlocked and between attacks, and
    // CurrentWeapon is read after that change. The delay comes last, so it does not hold up a
    // change of weapon.
    return _getUnlocked->GetIsUnlocked() && !_isAttack &&
           Data().WeaponsHolder()->TryAutoShowForPlayer(_playerAttackData) && CurrentWeapon() && !_delayLogic.IsWait();
}

bool PlayerAttackLogic::CanEndAttack() const {
    return _delayLogic.IsWait() || TryConfirmTarget().empty();
}

bool PlayerAttackLogic::CanRotateUnitInIdle() const {
    return Data().IsOnArena();
}

void PlayerAttackLogic::StartAttack() {
    // CanStartAttack has just found a weapon, which is why the pointer is used unchecked below.
    SetAttack(true);
    CurrentWeapon()->PlayStartAttackEffect();
}

void PlayerAttackLogic::SetAttack(bool isAttack) {
    _isAttack = isAttack;
    if (Animator* animator = _playerAttackData.AnimatorHolder->GetAnimator()) animator->SetBool(IsAttackName, isAttack);
}

void PlayerAttackLogic::AttackAnim() {
    // A non-empty result also means there is a weapon, because FindTargets returns nothing without
    // one.
    const Targets targets = TryConfirmTarget();
    if (targets.empty()) return;

    // A kill may replace the weapon, which then still lasts until the frame ends.
    const Weapon& weapon = *CurrentWeapon();
    weapon.StartBlinkEffect(_playerAttackData.BlinkEffectPoint, _playerAttackData.BlinkEffectPoint);
    weapon.PlayAttackEventEffect();
    if (weapon.ProjectileType() == WeaponProjectileType::Bullet) {
        // Bullets and bolts start from the first target only; the last branch hits every target at
        // full damage.
        Shoot(weapon, targets.front());
    } else if (weapon.ProjectileType() == WeaponProjectileType::LightningBolt) {
        StrikeChain(weapon, targets.front());
    } else {
        for (const Target& target : targets) Hit(target, Data().Damage());
    }
}

void PlayerAttackLogic::EndAttackAnim() {
    // The delay must start before CanEndAttack is asked, as a running delay is one of its reasons
    // to end.
    if (const Weapon* weapon = CurrentWeapon(); weapon && weapon->AttackDelay() > 0) {
        _delayLogic.Start(weapon->AttackDelay());
    }
    if (CanEndAttack()) EndAttack();
}

Weapon* PlayerAttackLogic::CurrentWeapon() const {
    return Data().WeaponsHolder()->CurrentWeapon();
}

Targets PlayerAttackLogic::FindTargets(bool checkAngle) const {
    const Weapon* weapon = CurrentWeapon();
    return weapon ? weapon->TryFindPlayerTarget(_playerAttackData, checkAngle) : Targets();
}

void PlayerAttackLogic::Hit(const Target& target, float damage) const {
    DamageManager::ShowDamageNumber(*target, damage);
    DamageManager::Damage(_playerAttackData.PlayerData, target, damage, Data().HitEffectData);
}

void PlayerAttackLogic::Shoot(const Weapon& weapon, const Target& target) const {
    Projectile& projectile = ProjectileFactory::CreateProjectile(weapon.BulletPrefab(), weapon, *target);
    projectile.StartMovement(_playerAttackData.PlayerData, target, /*showDamage=*/true);
}

void PlayerAttackLogic::StrikeChain(const Weapon& weapon, const Target& first) const {
    const LightningBoltData& data = weapon.LightningBoltData();
    float damage = Data().Damage();
    Ref<Object> from = weapon.ShotPoint();
    // The whole chain is drawn before the first hit, so a kill on the way does not cut it short.
    for (const Target& target : DrawChain(first, CloneController::Instance().GetEnemies(Data().CloneSide()), data)) {
        Hit(target, damage);
        CoroutineController::Instance().StartChildCoroutine(weapon.ShowChainCrt(from, target->CenterPoint()));
        from = target->CenterPoint();
        // With damage 100 and a fade of 0.5, the victims take 100, 50 and 25.
        damage *= data.DamageStepFade;
    }
}

bool ConePlayerAttackLogic::CanStartAttack() {
    // The base check runs first, so the weapon may change even away from the arena.
    return PlayerAttackLogic::CanStartAttack() && Data().IsOnArena();
}

bool InRangePlayerAttackLogic::CanStartAttack() {
    return PlayerAttackLogic::CanStartAttack() && !TryConfirmTarget().empty();
}

}  // namespace game
