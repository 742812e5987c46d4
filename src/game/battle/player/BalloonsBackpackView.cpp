/*
 * Mirrors the saved list of carried balloons in a fixed row of stack views. The views are made
 * once, and then filled again in full whenever the list changes or a buff starts or ends.
 */
#include "game/battle/player/BalloonsBackpackView.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/buffs/BuffController.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {

REGISTER_KIND(BalloonsBackpackView);

void BalloonsBackpackView::Describe(Fields& fields) {
    fields.Add("_balloonStacks", _balloonStacks);
    fields.Add("_scaleTime", _scaleTime);
}

void BalloonsBackpackView::OnCreate() {
    for (const BalloonStackViewData& stack : _balloonStacks) _views.emplace_back().Init(stack, _scaleTime);
    Refresh();
    Listen(InventoryManager::OnPlayerBalloonsChanged(), [this] { Refresh(); });
    Listen(BuffController::Instance().OnBuffAdded, [this](const BuffAsset&) { Refresh(); });
    Listen(BuffController::Instance().OnBuffEnded, [this] { Refresh(); });
}

void BalloonsBackpackView::Refresh() {
    const std::vector<std::string>& carried = Facade::State().InventoryState.PlayerBalloonsItems;
    // The robot buff only makes the list count as empty; the saved items stay untouched.
    const std::size_t shown = BuffController::Instance().HasRobotBuff() ? 0 : carried.size();
    for (std::size_t index = 0; index < _views.size(); ++index) {
        // With three views and two items, the first two views get their items and the third an
        // empty name. Items beyond the last view are not shown.
        _views[index].TrySet(index < shown ? carried[index] : "");
    }
}

}  // namespace game
