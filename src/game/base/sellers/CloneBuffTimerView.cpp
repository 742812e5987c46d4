/*
 * Shows the time left on the active clone buff. The buff is looked up on creation and again
 * whenever a buff is added or ends, and Update uses that stored pointer every frame.
 */
#include "game/base/sellers/CloneBuffTimerView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/battle/buffs/BuffController.h"
#include "game/battle/buffs/CloneBuff.h"
#include "game/framework/Helper.h"

namespace game {

REGISTER_KIND(CloneBuffTimerView);

void CloneBuffTimerView::Describe(Fields& fields) {
    fields.Require("_timerGO", _timerGO);
    fields.Require("_timeText", _timeText);
}

void CloneBuffTimerView::OnCreate() {
    Listen(BuffController::Instance().OnBuffAdded, [this](const BuffAsset&) { FindCloneBuff(); });
    Listen(BuffController::Instance().OnBuffEnded, [this] { FindCloneBuff(); });
    // A buff that was already running sends no new event, so it is looked up once here.
    FindCloneBuff();
}

void CloneBuffTimerView::FindCloneBuff() {
    _cloneBuffAsset = BuffController::Instance().TryGetActiveCloneBuffAsset();
}

void CloneBuffTimerView::Update(float /*delta*/) {
    _timerGO->SetActive(_cloneBuffAsset != nullptr);
    if (!_cloneBuffAsset) return;
    const auto endTime = BuffController::Instance().TryGetCurrentBuffReloadTime(*_cloneBuffAsset);
    // Without a reported end time, 0 is formatted instead.
    _timeText->SetText(Helper::GetLeftReloadTimeString(endTime.value_or(0)));
}

}  // namespace game
