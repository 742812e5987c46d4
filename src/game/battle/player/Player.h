#pragma once

#include <memory>

#include "game/battle/player/PointsHolder.h"
#include "game/battle/units/HealthRegenLogic.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitData.h"
#include "game/progression/wardrobe/PetsHolder.h"

namespace engine {
class AnimatorController;
class Body;
}  // namespace engine

namespace game {

struct BuildingAsset;
class BalloonsBackpackView;
class PickUpCollector;
class PlayerAttack;
class PlayerMove;
class ReturnToFloorController;

/// The one unit that is steered. It wears what has been unlocked, and comes back to the base when it dies.
class Player : public Unit {
public:
    void Describe(Fields& fields) override;

    /// Once, when the upgrades and the unit registry are ready.
    void Init();

    std::shared_ptr<UnitData> Data() const override { return _data; }
    Vec3 WorldPosition() const { return Position(); }
    bool IsMoving() const;

    PickUpCollector& Collector() const { return *_collector; }
    const Ref<Object>& ShowHealPoint() const { return _showHealPoint; }
    const Ref<Object>& HealEffectPoint() const { return _healEffectPoint; }
    game::BalloonsBackpackView& BalloonsBackpackView() const { return *_balloonsBackpackView; }
    game::HealthRegenLogics& HealthRegenLogics() { return _healthRegenLogics; }
    game::PetsHolder& PetsHolder() { return _petsHolder; }

    /// Each call gives the next of the points that drones follow.
    Ref<Object> DronePoint() { return _dronePoints.GetNextPoint(); }

    /// It comes before the player's own weapons, until an empty one takes it away.
    void SetBonusWeapon(Template<Weapon> weapon);

    /// With `useLerp` it turns only a part of the way, so call it every frame.
    void FaceTarget(Vec3 target, bool useLerp);
    void EnableOrDisableJoystickControl(bool isEnable);
    void SetParent(Object* parent) { Owner().SetParentInPlace(parent); }
    void MoveToPoint(const Object& point);

    void AttackAnim() override;
    void EndAttackAnim() override;

    /// Without its collider the body is kinematic, so that it does not fall.
    void UpdateCollider(bool enabled) override;

private:
    void Update(float delta) override;
    void InitArmorAndWeaponLogic() override;
    void Clear() override;

    std::shared_ptr<Health> CreateHealth();
    WeaponTemplates GetWeapons() const;
    void SetArmorAndWeapon();
    void PlaceBackpack() const;
    void Play(std::string_view state) const;

    void OnBuyBuilding(const BuildingAsset& asset) const;
    void OnDie();
    void RespawnAfterRobotBuff();
    void Respawn();

    Ref<Body> _rigidbody;
    Ref<ReturnToFloorController> returnToFloorController;
    Ref<PlayerMove> playerMove;
    Ref<PickUpCollector> _collector;
    Ref<PlayerAttack> _playerAttack;
    CloneTargetType _cloneTargetType = CloneTargetType::None;
    Ref<Object> _showHealPoint;
    Ref<Object> _healEffectPoint;
    PointsHolder _dronePoints;
    Ref<Object> _petPoint;
    Ref<game::BalloonsBackpackView> _balloonsBackpackView;
    const AnimatorController* _runtimeAnimatorController = nullptr;
    const AnimatorController* _robotAnimatorController = nullptr;
    Ref<ParticleEmitter> _buildingCompleteEffect;
    std::shared_ptr<UnitData> _data;
    Template<Weapon> _bonusWeapon;
    game::HealthRegenLogics _healthRegenLogics;
    game::PetsHolder _petsHolder;
    Task _respawn;
};

}  // namespace game
