/*
 * Ties the player's movement, attack, equipment and health together and takes them through death
 * and return. `Init` builds the record that the other parts share, and then fits the equipment,
 * which is fitted again after each upgrade or change of bonus weapon. A death under the robot buff
 * revives the player on the spot; any other death switches attack, control and collider off until
 * a delayed `Respawn` switches them on again at the spawn point.
 */
#include "game/battle/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/AdsController.h"
#include "game/ads/offers/AdsBuffButtonController.h"
#include "game/analytics/ProxyAnalytics.h"
#include "game/base/buildings/BuildingAsset.h"
#include "game/base/buildings/BuyManager.h"
#include "game/battle/ai/PlayerData.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/clones/CloneFactory.h"
#include "game/battle/equipment/Armor.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/battle/player/BalloonsBackpackView.h"
#include "game/battle/player/PlayerAttack.h"
#include "game/battle/player/PlayerMove.h"
#include "game/battle/player/ReturnToFloorController.h"
#include "game/battle/units/CloneController.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/startup/GameController.h"
#include "game/ui/hud/HealthBar.h"

namespace game {

REGISTER_KIND(Player);

namespace {

constexpr float RespawnHp = 1;
constexpr float FaceTargetSpeed = 10;  ///< The share of the turn made in a second.

}  // namespace

void Player::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields.Require("_rigidbody", _rigidbody);
    fields.Require("returnToFloorController", returnToFloorController);
    fields.Require("playerMove", playerMove);
    fields.Require("_collector", _collector);
    fields.Require("_playerAttack", _playerAttack);
    fields.Add("_cloneTargetType", _cloneTargetType);
    fields.Add("_showHealPoint", _showHealPoint);
    fields.Add("_healEffectPoint", _healEffectPoint);
    fields.Add("_dronePoints", _dronePoints);
    fields.Require("_petPoint", _petPoint);
    fields.Require("_balloonsBackpackView", _balloonsBackpackView);
    fields.Require("_runtimeAnimatorController", _runtimeAnimatorController);
    fields.Require("_robotAnimatorController", _robotAnimatorController);
    fields.Add("_buildingCompleteEffect", _buildingCompleteEffect);
}

void Player::Init() {
    Validate();
    // The record comes first, because the registry, the attack and the equipment steps below all
    // use it.
    _data = std::make_shared<PlayerData>(CreateHealth(), playerMove, CloneSide::Player, _cloneTargetType, 0, 0);
    _data->SetTeleportDestinationType(TeleportDestinationType::Base);
    playerMove->Init(_armorAndWeaponLogic, _rigidbody, _moveCollider, _playerAttack);
    returnToFloorController->Init(*this, std::nullopt);
    CloneController::Instance().AddUnit(_data);
    InitArmorAndWeaponLogic();
    SetArmorAndWeapon();
    _petsHolder.Init(_petPoint);
    // Listening starts after the first fitting, so an upgrade finds the equipment logic already
    // set up.
    Listen(UpgradeController::Instance().OnUpgrade, [this] { SetArmorAndWeapon(); });
    Listen(BuyManager::OnBuyBuilding(), [this](const BuildingAsset& asset) { OnBuyBuilding(asset); });
}

std::shared_ptr<Health> Player::CreateHealth() {
    auto health = std::make_shared<Health>();
    Listen(health->OnDie, [this](const Target&) { OnDie(); });
    HealthBar& bar = CloneFactory::CreateHealthBar(_healthBarPoint.Get(), _healthCanvas);
    health->Init(HealthBarHolder(bar, /*isCloneHealthBar=*/false, /*isBossHealthBar=*/false, *health, *health));
    return health;
}

void Player::InitArmorAndWeaponLogic() {
    Unit::InitArmorAndWeaponLogic();
    // The attack gets the same record and animator holder as the rest of the player, and makes its
    // first logic here.
    _playerAttack->Init(_data, _armorAndWeaponLogic);
}

void Player::Clear() {
    Unit::Clear();
    // The record is missing if `Init` never ran, and the controller may no longer be awake, so
    // both are tested before the unit is removed.
    if (_data && CloneController::IsAwake()) CloneController::Instance().RemoveUnit(*_data);
}

void Player::Update(float delta) {
    _healthRegenLogics.UpdateHealthRegenLogics(delta);
    // Updates may come before `Init`, when there is no record yet.
    if (_data) _data->Health().TrapArmor().DoUpdate(delta);
}

bool Player::IsMoving() const {
    return playerMove->IsMoving;
}

void Player::SetBonusWeapon(Template<Weapon> weapon) {
    _bonusWeapon = weapon;
    SetArmorAndWeapon();
}

WeaponTemplates Player::GetWeapons() const {
    WeaponTemplates weapons = UpgradeController::Instance().GetPlayerWeapons();
    // The insert changes only the local list. With a bonus C, the weapons A and B become C, A, B.
    if (_bonusWeapon) weapons.insert(weapons.begin(), _bonusWeapon);
    return weapons;
}

void Player::SetArmorAndWeapon() {
    const GeneralSettings& settings = Facade::Settings();
    // Goes first, because the animator and the armour asked for below come from this logic.
    _armorAndWeaponLogic.SetEquipment(UpgradeController::Instance().GetPlayerArmor(), GetWeapons(), _cloneTargetType,
                                      {}, settings.CloneTriggerAnimationDatas);
    _data->SetKillRewardData(0, 0);
    _armorAndWeaponLogic.GetAnimator()->SetController(_armorAndWeaponLogic.IsRobotArmor() ? _robotAnimatorController
                                                                                          : _runtimeAnimatorController);
    // Played after the controller is chosen, so that the state starts in the controller that
    // stays. A moving player goes straight on running.
    Play(IsMoving() ? settings.RunAnimName : settings.IdleAnimName);
    // Makes a new attack logic each time, even when the weapon in hand is the same as before.
    _playerAttack->OnSetArmorAndWeapon();
    PlaceBackpack();
}

void Player::PlaceBackpack() const {
    const Ref<Object>& point = _armorAndWeaponLogic.Armor()->BalloonBackpackPoint();
    // Armour without such a point leaves the backpack where the last armour put it.
    if (!point) return;
    // Only the local position and rotation are copied; the backpack keeps its parent.
    _balloonsBackpackView->Owner().SetLocalPosition(point->LocalPosition());
    _balloonsBackpackView->Owner().SetLocalRotation(point->LocalRotation());
}

void Player::Play(std::string_view state) const {
    _armorAndWeaponLogic.GetAnimator()->Play(state);
}

void Player::FaceTarget(Vec3 target, bool useLerp) {
    const Vec3 direction = Flat(Normalised(target - Position()));
    // A target straight above or below leaves almost nothing once the height is dropped, and so no
    // direction to look along. The present rotation then stays.
    if (SqrLength(direction) < 1e-10f) return;
    const Quat facing = LookRotation(direction);
    // In a frame of 0.02 seconds the share is 0.02 * 10 = 0.2, so a turn of 90 degrees has 72 left
    // afterwards.
    Owner().SetRotation(useLerp ? Slerp(Owner().Rotation(), facing, Time::Delta() * FaceTargetSpeed) : facing);
}

void Player::EnableOrDisableJoystickControl(bool isEnable) {
    playerMove->EnableOrDisableJoystickControl(isEnable);
}

void Player::MoveToPoint(const Object& point) {
    Owner().SetPosition(point.Position());
    Owner().SetRotation(point.Rotation());
}

void Player::AttackAnim() {
    _playerAttack->AttackAnim();
}

void Player::EndAttackAnim() {
    _playerAttack->EndAttackAnim();
}

void Player::UpdateCollider(bool enabled) {
    Unit::UpdateCollider(enabled);
    _rigidbody->SetKinematic(!enabled);
}

void Player::OnBuyBuilding(const BuildingAsset& asset) const {
    if (asset.PlayPlayerBuildingEffect && _buildingCompleteEffect) _buildingCompleteEffect->Play();
}

void Player::OnDie() {
    // Dying under this buff costs only the buff: there is no death animation, no report and no
    // wait.
    if (BuffController::Instance().HasRobotBuff()) {
        RespawnAfterRobotBuff();
        return;
    }
    // The attack, the control, the lying pose and the collider switched here are each switched
    // back in `Respawn`, so a change to one method needs its match in the other.
    _playerAttack->Freeze();
    EnableOrDisableJoystickControl(false);
    playerMove->SetLyingDead(true);
    Play(Facade::Settings().DieAnimName);
    PlayDieEffect();
    UpdateCollider(false);
    ProxyAnalytics::SendPlayerDeath();

    // One who is revived while waiting can be killed again, and must still come back only once.
    _respawn.Stop();
    // Only the return waits for `DieTime`. The button below is shown at once, while the player
    // still lies dead.
    _respawn = CallAfter(Facade::Settings().DieTime, [this] { Respawn(); });
    AdsBuffButtonController::Instance().ShowButton();
}

void Player::RespawnAfterRobotBuff() {
    // Buffs end before the refill, so the health is filled after whatever their end changes.
    BuffController::Instance().TryEndBuffs();
    _data->Health().RespawnWithMaxHp();
    // Freezing ends the attack under way, and unfreezing straight after lets the player fight on.
    _playerAttack->Freeze();
    _playerAttack->Unfreeze();
    UpdateCollider(true);
}

void Player::Respawn() {
    // The move comes before the collider is switched on again, so contacts resume at the spawn
    // point and not where the player died.
    playerMove->SetPosition(GameController::Instance().PlayerSpawnPoint().Position());
    // New equipment may have filled the health meanwhile.
    if (_data->Health().IsDie()) _data->Health().Respawn(RespawnHp);
    _data->SetTeleportDestinationType(TeleportDestinationType::Base);
    _playerAttack->Unfreeze();
    playerMove->SetLyingDead(false);
    EnableOrDisableJoystickControl(true);
    Play(Facade::Settings().IdleAnimName);
    UpdateCollider(true);
    // Asked for last, when the player is already back under control, and without force, so there
    // may be no ad.
    AdsController::Instance().AdsInterstitialLogic().ShowInterstitialIfPossible(
        {}, "player_respawn", AdsInterstitialLogic::AfterTimeInterstitialPossibleSource, /*isForce=*/false);
}

}  // namespace game
