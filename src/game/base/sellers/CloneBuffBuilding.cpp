#include "game/base/sellers/CloneBuffBuilding.h"

#include <string>

#include "engine/scene/SceneFields.h"
#include "game/base/sellers/BuffSellerViews.h"
#include "game/battle/buffs/BuffController.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(CloneBuffBuilding);

void CloneBuffBuilding::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Require("_view", _view);
}

void CloneBuffBuilding::OnInit() {
    Building::OnInit();
    InitSale(_view, "buyBuff");
    UpdateLocked(BuffController::Instance().TryGetActiveCloneBuffAsset() != nullptr);
}

void CloneBuffBuilding::Update(float delta) {
    if (!_buyBuffLogic.IsInit()) return;
    UpdateSale(delta);
    const bool isTimerDue = IsReload() || BuffController::Instance().TryGetCurrentBuffReloadTime(SoldBuff());
    // The view shows the time left only while the buff cannot be bought and its timer runs, so it is written out only
    // then: this runs every frame.
    const bool canBuff = CanBuff();
    _view->UpdateView(canBuff, _buyBuffLogic.HasCost(), isTimerDue,
                      !canBuff && isTimerDue ? Helper::GetLeftReloadTimeString(ReloadTime()) : std::string());
}

}  // namespace game
