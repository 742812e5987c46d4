/*
 * Dresses the figure in a capsule with the armor and weapons of the spawn data it was last given.
 * New data, an upgrade and Unlock all lead to UpdateCloneView, the first two only once the capsule
 * is unlocked, so data that comes earlier waits for Unlock.
 */
#include "game/base/clones/CapsuleView.h"

#include "engine/scene/SceneFields.h"
#include "game/base/clones/CapsuleBuildingView.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/battle/clones/SpawnCloneData.h"
#include "game/battle/equipment/UpgradeController.h"
#include "game/scene/EffectController.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

REGISTER_KIND(CapsuleView);

void CapsuleView::Describe(Fields& fields) {
    fields.Require("_armorParent", _armorParent);
    fields.Add("_unlockEffectData", _unlockEffectData);
    fields.Require("_view", _view);
    fields.Add("_cloneTargetType", _cloneTargetType);
}

void CapsuleView::Init() {
    _armorAndWeaponLogic.Init(_armorParent, nullptr);
    // The callback holds this, so the subscription has to end with the component; OnDestroy sees
    // to that through Clear.
    _upgrades = UpgradeController::Instance().OnUpgrade.Subscribe([this] { UpdateCloneViewIfUnlocked(); });
    UpdateCloneViewIfUnlocked();
    _view->Init(this);
    // An icon that came before Init was hidden for want of an IGetUnlocked, so its visibility is
    // worked out again here.
    _view->UpdateBuffIconVisibility();
}

void CapsuleView::Unlock(bool showUnlockEffect) {
    // Set before the icon is refreshed, because the view reads it back through GetIsUnlocked.
    _isUnlocked = true;
    if (showUnlockEffect && _unlockEffectData.Validate(/*withError=*/false)) {
        EffectController::Instance().Spawn(_unlockEffectData);
    }
    _view->UpdateBuffIconVisibility();
    UpdateCloneView();
}

void CapsuleView::SetSpawnCloneData(std::shared_ptr<const SpawnCloneData> spawnCloneData) {
    _spawnCloneData = std::move(spawnCloneData);
    UpdateCloneViewIfUnlocked();
}

void CapsuleView::UpdateCloneView() {
    if (!_spawnCloneData) return;
    const Template<Armor> armor = _spawnCloneData->GetArmor();
    // Data without armor leaves the figure in what it wore before.
    if (!armor) return;
    _armorAndWeaponLogic.SetEquipment(armor, _spawnCloneData->GetWeapons(), _cloneTargetType, {},
                                      Facade::Settings().CloneTriggerAnimationDatas);
}

void CapsuleView::UpdateCloneViewIfUnlocked() {
    if (_isUnlocked) UpdateCloneView();
}

void CapsuleView::ShowBuffIcon(const CloneBuffAsset* asset) const {
    if (asset && asset->BuffIconPrefab) {
        _view->AddBuffIcon(asset->BuffIconPrefab);
    } else {
        _view->RemoveBuffIcon();
    }
}

}  // namespace game
