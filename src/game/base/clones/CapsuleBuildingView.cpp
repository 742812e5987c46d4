/*
 * Spawns a buff icon prefab at a point under a parent object and shows it only while the bound
 * IGetUnlocked reports unlocked.
 */
#include "game/base/clones/CapsuleBuildingView.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(CapsuleBuildingView);

void CapsuleBuildingView::Describe(Fields& fields) {
    fields.Require("_buffIconParent", _buffIconParent);
    fields.Require("_buffIconPoint", _buffIconPoint);
}

void CapsuleBuildingView::AddBuffIcon(Template<> prefab) {
    RemoveBuffIcon();
    _buffIconGO = prefab.Instantiate(_buffIconPoint->Position(), {}, _buffIconParent.Get());
    UpdateBuffIconVisibility();
}

void CapsuleBuildingView::RemoveBuffIcon() {
    if (_buffIconGO) _buffIconGO->Destroy();
    _buffIconGO = nullptr;
}

void CapsuleBuildingView::UpdateBuffIconVisibility() {
    // An icon added before Init stays hidden, as _getUnlocked is still null, until a later call
    // here finds it unlocked.
    if (_buffIconGO) _buffIconGO->SetActive(_getUnlocked && _getUnlocked->GetIsUnlocked());
}

}  // namespace game
