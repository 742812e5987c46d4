/*
 * Ties a fighter's scene object to its combat record. InitArmorAndWeaponLogic hands the scene
 * points to the UnitData, and Clear undoes the enemy link when the object is destroyed. Effects
 * are spawned through EffectController, and at most one buff effect is kept for StopBuffEffect to
 * end.
 */
#include "game/battle/units/Unit.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/units/EnemyData.h"
#include "game/battle/units/UnitData.h"
#include "game/scene/CustomEffect.h"
#include "game/scene/EffectController.h"

namespace game {

void Unit::Describe(Fields& fields) {
    fields.Require("_armorParent", _armorParent);
    fields.Add("_dieEffectData", _dieEffectData);
    fields.Add("_buffEffectParent", _buffEffectParent);
    fields.Add("_buffEffectPoint", _buffEffectPoint);
    fields.Add("_buffEffectScale", _buffEffectScale);
    fields.Add("_healthBarPoint", _healthBarPoint);
    fields.Require("_centerPoint", _centerPoint);
    fields.Add("_collisionCollider", _collisionCollider);
    fields.Add("_moveCollider", _moveCollider);
}

void Unit::Validate() {
    Guarded(this, [this] {
        if (!_collisionCollider) Log::Error("Collision collider is null.");
        if (!_moveCollider) Log::Error("Move collider is null.");
    });
}

void Unit::InitArmorAndWeaponLogic() {
    // Used below without a null test, so the data must exist before this call.
    const std::shared_ptr<UnitData> data = Data();
    _armorAndWeaponLogic.Init(_armorParent, this);
    _armorAndWeaponLogic.SetData(data);
    data->SetCenterPoint(_centerPoint);
    data->SetBuffPoint(_buffEffectPoint);
}

void Unit::UpdateCollider(bool enabled) {
    if (_collisionCollider) _collisionCollider->SetEnabled(enabled);
}

void Unit::PlayDieEffect() const {
    if (_dieEffectData.Validate(false)) EffectController::Instance().Spawn(_dieEffectData);
}

void Unit::PlayBuffEffect(Template<CustomEffect> effect, bool isSave) {
    if (!effect || !_buffEffectPoint || !_buffEffectParent) return;
    const Ref<CustomEffect> spawned =
        EffectController::Instance().Spawn(effect, _buffEffectParent.Get(), _buffEffectPoint->Position());
    // Multiplies the scale it spawned with: 2 with a factor of 1.5 gives 3.
    spawned->Owner().SetLocalScale(spawned->Owner().LocalScale() * _buffEffectScale);
    // An effect that is not saved is left to itself, and StopBuffEffect does not reach it.
    if (!isSave) return;
    // Must come before the assignment, or it would destroy the new effect instead of the old one.
    StopBuffEffect();
    _buffEffect = spawned;
}

void Unit::StopBuffEffect() {
    if (_buffEffect) _buffEffect->Owner().Destroy();
    _buffEffect = nullptr;
}

void Unit::Clear() {
    if (_healthCanvas) _healthCanvas->Destroy();
    // The data is null if the unit is destroyed before it was initialised.
    if (const std::shared_ptr<UnitData> data = Data()) data->EnemyData().SetEnemy(nullptr);
}

}  // namespace game
