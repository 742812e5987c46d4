#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/equipment/Equipment.h"
#include "game/battle/units/ITargetData.h"
#include "game/scene/CustomEffectData.h"

namespace game {

class Projectile;
struct PlayerAttackData;

enum class AttackType { None, InRange, Cone };
enum class WeaponAnimationType { Melee, Range };
enum class WeaponProjectileType { None, Bullet, LightningBolt };

struct LightningBoltData {
    void Describe(Fields& fields);

    float StepRange = 0;       ///< How far one link reaches.
    float StepCount = 0;       ///< How many targets the chain may have.
    float DamageStepFade = 0;  ///< What each link's damage is multiplied by for the next.
    float LightningTime = 0;
    Template<LightningBolt> LightningPrefab;
};

/// A weapon or a tool: its model, its damage, its reach and its effects.
class Weapon : public Component {
public:
    void Describe(Fields& fields) override;

    virtual float Damage() const { return _damage; }

    /// What the player would hit with it; with `checkAngle`, only in front. Empty when there is nothing.
    virtual Targets TryFindPlayerTarget(const PlayerAttackData& data, bool checkAngle) const;
    virtual Targets TryFindPlayerAttackTarget(const PlayerAttackData& data, bool checkAngle) const;
    virtual Targets TryFindPlayerMiningTarget(const PlayerAttackData& data, bool checkAngle) const;
    bool CanShowForPlayer(const PlayerAttackData& data) const { return !TryFindPlayerTarget(data, false).empty(); }

    void PlayStartAttackEffect() const;
    void PlayAttackEventEffect() const;
    void StartBlinkEffect(Ref<Object> spawnPoint, Ref<Object> parent) const;

    /// Shows one link of a lightning chain. The routine may outlive the weapon.
    Routine ShowChainCrt(Ref<Object> from, Ref<Object> to) const;

    /// Where projectiles start.
    Object& ShotPoint() const { return _shotPoint ? *_shotPoint : Owner(); }
    float AttackRadiusWithTolerance() const;

    game::WeaponType WeaponType() const { return _weaponType; }
    const Ref<Object>& HitPoint() const { return _hitPoint; }
    game::AttackType AttackType() const { return _attackType; }
    game::WeaponAnimationType WeaponAnimationType() const { return _weaponAnimationType; }
    WeaponProjectileType ProjectileType() const { return _projectileType; }
    Template<Projectile> BulletPrefab() const { return _bulletPrefab; }
    const game::LightningBoltData& LightningBoltData() const { return _lightningBoltData; }
    float AttackRadius() const { return _attackRadius; }
    float AttackAngle() const { return _attackAngle; }
    Template<CustomEffect> HitEffect() const { return _hitEffect; }
    float AttackDelay() const { return _attackDelay; }

protected:
    virtual void Init() {}
    virtual void Clear() {}

private:
    void OnCreate() final { Init(); }
    void OnDestroy() final { Clear(); }

    float _damage = 0;
    game::WeaponType _weaponType = game::WeaponType::Attack;
    Ref<Object> _hitPoint;
    game::AttackType _attackType = game::AttackType::InRange;
    game::WeaponAnimationType _weaponAnimationType = game::WeaponAnimationType::Melee;
    WeaponProjectileType _projectileType = WeaponProjectileType::None;
    bool _withBullet = false;  ///< A note for designers.
    Ref<Object> _shotPoint;
    Template<Projectile> _bulletPrefab;
    game::LightningBoltData _lightningBoltData;
    std::vector<CustomEffectData> _startAttackEffectDatas;
    std::vector<CustomEffectData> _attackEventEffectDatas;
    Template<CustomEffect> _blinkEffect;
    float _attackRadius = 1.5f;
    float _attackAngle = 90;  ///< Degrees to either side.
    Template<CustomEffect> _hitEffect;
    float _attackDelay = 0;  ///< The player's rest between attacks.
};

/// A weapon that grows with the player's own of the same type.
class BonusWeapon : public Weapon {
public:
    void Describe(Fields& fields) override;
    float Damage() const override;

private:
    float _damageMultiplier = 1;
};

}  // namespace game
