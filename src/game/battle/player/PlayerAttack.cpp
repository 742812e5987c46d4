/*
 * Holds the attack logic for the weapon in hand and replaces it whenever the weapon or the
 * equipment changes. `_logic` must hold something even before `Init`, since each replacement first
 * ends the old one.
 */
#include "game/battle/player/PlayerAttack.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/battle/ai/IAnimatorHolder.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/Weapon.h"
#include "game/battle/equipment/WeaponsHolder.h"
#include "game/battle/units/UnitData.h"

namespace game {

REGISTER_KIND(PlayerAttack);

namespace {

constexpr std::string_view IsRangeIdleName = "IsRangeIdle";
constexpr std::string_view UpperBodyLayer = "UpperBody";
constexpr std::string_view IdleName = "Idle";

}  // namespace

void PlayerAttack::Describe(Fields& fields) {
    fields.Add("_blinkEffectPoint", _blinkEffectPoint);
}

void PlayerAttack::Init(std::shared_ptr<UnitData> data, Ref<IAnimatorHolder> animatorHolder) {
    _playerAttackData = {std::move(data), animatorHolder, _blinkEffectPoint};
    Listen(_playerAttackData.PlayerData->WeaponsHolder()->OnCurrentWeaponChanged,
           [this](const WeaponData& weaponData) { OnWeaponChanged(weaponData); });
    // The listener hears only of later changes, so the first logic is made here.
    OnSetArmorAndWeapon();
}

void PlayerAttack::OnSetArmorAndWeapon() {
    OnWeaponChanged(_playerAttackData.PlayerData->WeaponsHolder()->CurrentData());
}

void PlayerAttack::Freeze() {
    _isFreeze = true;
    _logic->EndAttack();
}

void PlayerAttack::Restart() {
    Freeze();
    Unfreeze();
}

void PlayerAttack::OnWeaponChanged(const std::optional<WeaponData>& weaponData) {
    _logic->EndAttack();
    _logic->Retire();
    // The change may come from inside a call of the old logic, so it is kept alive until the frame
    // ends and that call can finish. `Retire` has already told it to start nothing more.
    World::Current().KeepUntilFrameEnd(_logic);
    _logic = CloneFactory::CreatePlayerAttackLogic(weaponData, this, _playerAttackData);
    // Without a weapon the new logic is in place, but the animator stays as it was.
    if (!weaponData) return;

    Animator& animator = *_playerAttackData.AnimatorHolder->GetAnimator();
    animator.SetBool(IsRangeIdleName, weaponData->Weapon->WeaponAnimationType() == WeaponAnimationType::Range);
    // Restarts the upper body alone, so a run on another layer goes on.
    animator.Play(IdleName, UpperBodyLayer);
}

}  // namespace game
