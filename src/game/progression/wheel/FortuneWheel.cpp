/*
 * Builds the disc from the controller's slots, one cell each, and turns it. RebuildCells has to
 * run again once a slot's reward has changed. SetAngle turns the whole disc and leaves the cells'
 * own angles alone.
 */
#include "game/progression/wheel/FortuneWheel.h"

#include "engine/scene/SceneFields.h"
#include "game/progression/wheel/FortuneWheelCell.h"
#include "game/progression/wheel/FortuneWheelController.h"
#include "game/progression/wheel/FortuneWheelSettings.h"

namespace game {

REGISTER_KIND(FortuneWheel);

void FortuneWheel::Describe(Fields& fields) {
    fields.Require("_holderCells", _holderCells);
}

void FortuneWheel::RebuildCells() {
    // The old cells go before the readiness check, so a wheel that is not ready ends up bare.
    for (const auto& cell : _cells) cell->Owner().Destroy();
    _cells.clear();

    const FortuneWheelController& controller = FortuneWheelController::Instance();
    if (!controller.IsRewardsReady()) return;
    const int count = static_cast<int>(controller.Rewards().size());
    for (int index = 0; index < count; ++index) {
        const FortuneWheelReward& slot = controller.Rewards()[index];
        FortuneWheelCell& cell = slot.Tier->CellPrefab.Instantiate(&*_holderCells);
        cell.Owner().SetLocalRotation(Euler({0, 0, GetCellAngle(index)}));
        cell.SetContent(*slot.Reward, count);
        _cells.emplace_back(cell);
    }
}

void FortuneWheel::SetAngle(float degrees) {
    Owner().SetLocalRotation(Euler({0, 0, degrees}));
}

float FortuneWheel::GetCellAngle(int index) const {
    // With 8 slots, index 2 stands at 360 / 8 * 2 = 90 degrees. Needs at least one slot.
    return 360.0f / static_cast<float>(FortuneWheelController::Instance().Rewards().size()) * static_cast<float>(index);
}

}  // namespace game
