#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "game/battle/player/AbstractAttackLogic.h"
#include "game/battle/player/PlayerAttackData.h"
#include "game/framework/IGetUnlocked.h"

namespace game {

struct WeaponData;

/// Makes the player attack without being told, by the logic that suits the weapon in hand.
class PlayerAttack : public Component, public IGetUnlocked, public IGetCurrentAttackLogic {
public:
    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<UnitData> data, Ref<IAnimatorHolder> animatorHolder);
    void OnSetArmorAndWeapon();

    bool GetIsUnlocked() const override { return !_isFreeze; }
    AbstractAttackLogic& Logic() const override { return *_logic; }

    /// Ends the attack, and starts none until `Unfreeze`.
    void Freeze();
    void Unfreeze() { _isFreeze = false; }
    void Restart();

    void AttackAnim() { _logic->AttackAnim(); }
    void EndAttackAnim() { _logic->EndAttackAnim(); }

private:
    void Update(float delta) override { _logic->DoUpdate(delta); }
    void OnWeaponChanged(const std::optional<WeaponData>& weaponData);

    Ref<Object> _blinkEffectPoint;
    PlayerAttackData _playerAttackData;
    bool _isFreeze = false;
    std::shared_ptr<AbstractAttackLogic> _logic = std::make_shared<DummyPlayerAttackLogic>();
};

}  // namespace game
