/*
 * Draws the state of a capsule from two timers that it points to but does not own: one drives the
 * countdown label, the other the level of the liquid. Init has to come before UpdateView, which
 * reads both.
 */
#include "game/base/clones/SpawnCloneBuildingView.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/Helper.h"
#include "game/framework/TimeFormatUtils.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

REGISTER_KIND(SpawnCloneBuildingView);

void SpawnCloneBuildingView::Describe(Fields& fields) {
    CapsuleFillView::Describe(fields);
    fields.Require("_timeGO", _timeGO);
    fields.Require("_timeText", _timeText);
    fields.Require("_spawnBalloonPoint", _spawnBalloonPoint);
}

void SpawnCloneBuildingView::Init(const WaitTimeLogic& balloonDurationLogic, const IGetProgress& balloonSpawnProgress) {
    _balloonDurationLogic = &balloonDurationLogic;
    _balloonSpawnProgress = &balloonSpawnProgress;
}

void SpawnCloneBuildingView::UpdateView() {
    const bool hasBalloon = _balloonDurationLogic->IsWait();
    _timeGO->SetActive(hasBalloon);
    if (hasBalloon) {
        _timeText->SetText(std::to_string(TimeFormatUtils::WholeSeconds(Helper::GetLeftTime(*_balloonDurationLogic))));
    }
    // Outside the test above, so the level goes on following the progress after the balloon has
    // gone.
    SetFill(_balloonSpawnProgress->GetProgress());
}

void SpawnCloneBuildingView::UpdateBalloonGo(const ItemAsset* item) {
    // The old balloon goes first, so two never share the point. A null item, or one without a
    // ViewPrefab, leaves it empty.
    if (_balloonGO) _balloonGO->Destroy();
    _balloonGO = item && item->ViewPrefab ? &item->ViewPrefab.Instantiate(_spawnBalloonPoint.Get()) : nullptr;
}

}  // namespace game
