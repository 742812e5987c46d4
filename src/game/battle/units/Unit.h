#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/battle/equipment/ArmorAndWeaponLogic.h"
#include "game/battle/units/IUnitAnimEvents.h"
#include "game/battle/units/IValidate.h"
#include "game/scene/CustomEffectData.h"

namespace game {

/// The component at the root of every fighter: its colliders, its points, its effects and its equipment.
class Unit : public Component, public IUnitAnimEvents, public IValidate {
public:
    void Describe(Fields& fields) override;

    void Validate() override;

    /// Null until the unit is initialised.
    virtual std::shared_ptr<UnitData> Data() const = 0;

    void AttackAnim() override {}
    void EndAttackAnim() override {}

    /// Switches the collider that zones and traps detect.
    virtual void UpdateCollider(bool enabled);

    const Ref<Object>& CenterPoint() const { return _centerPoint; }
    void PlayDieEffect() const;

    /// With `isSave` it replaces the kept effect, which plays until `StopBuffEffect`.
    void PlayBuffEffect(Template<CustomEffect> effect, bool isSave);
    void StopBuffEffect();

protected:
    /// To be called once `Data` exists.
    virtual void InitArmorAndWeaponLogic();

    /// Runs when its object is destroyed: its bar goes with it, and it lets go of its enemy.
    virtual void Clear();

    Ref<Object> _healthBarPoint;
    Ref<Collider> _moveCollider;  ///< What attackers measure their reach to.
    UnitArmorAndWeaponLogic _armorAndWeaponLogic;
    Ref<Object> _healthCanvas;

private:
    void OnDestroy() final { Clear(); }

    Ref<Object> _armorParent;
    CustomEffectData _dieEffectData;
    Ref<Object> _buffEffectParent;
    Ref<Object> _buffEffectPoint;
    Vec3 _buffEffectScale{1};
    Ref<Object> _centerPoint;
    Ref<Collider> _collisionCollider;
    Ref<CustomEffect> _buffEffect;
};

}  // namespace game
