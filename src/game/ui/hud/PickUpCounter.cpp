/*
 * Shows picked-up amounts in a fixed pool of cells. Init wraps each cell in an item, UpdateCounter
 * hands a pickup to the item with the least time left, and Update advances them all. Init must run
 * first, as pickups are ignored without a point or cells.
 */
#include "game/ui/hud/PickUpCounter.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/ui/widgets/RewardItemCell.h"
#include "game/ui/widgets/ScaleUpObject.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(PickUpCounter);

// Resets the whole state, so a cell that is still busy can be taken over midway.
void PickUpCounterItem::Show(const ItemInstance& item, Vec3 worldPosition, float showTime) {
    _showTime = showTime;
    _currentTime = 0;
    _yOffset = 0;
    _startWorldPosition = worldPosition;
    _cell->Init(item.ItemAsset, std::floor(item.Count), "+");
    _cell->Show();
    if (ScaleUpObject* pop = _cell->ScaleUpObject()) {
        pop->ClearScaleUpAndDown();
        pop->ScaleUp();
    }
    // Places the cell at once, so it does not wait at its former position for the next Advance.
    Place();
}

void PickUpCounterItem::Advance(float delta) {
    if (TimeLeft() <= 0) return;
    _currentTime += delta;
    // Reached only in the step in which the time runs out, as later calls return above.
    if (TimeLeft() <= 0) _cell->Hide();
    // With the defaults a number climbs a little under or up to 10 * 0.8 = 8 units, then stands
    // still until it is hidden.
    if (_currentTime <= _moveTime) _yOffset += _ySpeed * delta;
    Place();
}

void PickUpCounterItem::Place() {
    _cell->Owner().SetPosition(ToolTipController::WorldToScreenPosition(_startWorldPosition + Axis::Up * _yOffset));
}

void PickUpCounter::Describe(Fields& fields) {
    fields.Add("_itemCells", _itemCells);
    fields.Add("_ySpeed", _ySpeed);
    fields.Add("_showTime", _showTime);
    fields.Add("_moveYTime", _moveYTime);
}

void PickUpCounter::Init(Object* point) {
    _point = point;
    // Without this a second Init would add every cell twice.
    _items.clear();
    for (const Ref<RewardItemCell>& cell : _itemCells) {
        _items.emplace_back(cell, _moveYTime, _ySpeed);
        cell->Hide();
    }
}

void PickUpCounter::UpdateCounter(const ItemInstance& item) {
    if (_items.empty() || !_point) return;
    // Free items have 0 left and so win over busy ones; on a tie the first in the list is taken.
    std::ranges::min_element(_items, {}, &PickUpCounterItem::TimeLeft)->Show(item, _point->Position(), _showTime);
}

void PickUpCounter::Update(float delta) {
    for (PickUpCounterItem& item : _items) item.Advance(delta);
}

}  // namespace game
