/*
 * Keeps a short list of recent gains and shows it near a point. UpdateCounter merges a gain into
 * the list, refills the cells and restarts the fade-in and the rise; Update counts down to the
 * fade-out, and LateUpdate keeps the parent at the point. The time of the whole counter and that
 * of each line run separately, so one line can expire while the others still add up.
 */
#include "game/ui/hud/ResourceCounter.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/inventory/ItemInstance.h"
#include "game/framework/Helper.h"
#include "game/ui/widgets/RewardItemCell.h"
#include "game/ui/widgets/ToolTipController.h"

namespace game {

REGISTER_KIND(ResourceCounter);

void ResourceCounter::Describe(Fields& fields) {
    fields.Require("_canvasGroup", _canvasGroup);
    fields.Add("_itemCells", _itemCells);
    fields.Add("_startYPos", _startYPos);
    fields.Add("_timeShowCounter", _timeShowCounter);
    fields.Add("_maxNumberCounters", _maxNumberCounters);
    fields.Require("_parent", _parent);
    fields.Add("_changeAlphaTime", _changeAlphaTime);
    fields.Add("_moveYTime", _moveYTime);
    fields.Add("_resetTime", _resetTime);
    // AddToLine erases the first line when the list is at its limit; a limit of 0 would make it do
    // so on an empty list.
    fields.Check("_maxNumberCounters", _maxNumberCounters > 0, "must be at least 1");
}

void ResourceCounter::Init(Object* point) {
    _point = point;
    _canvasGroup->SetAlpha(0);
}

void ResourceCounter::UpdateCounter(const ItemInstance& item, bool isClear) {
    // A fade still running from before would set the alpha against the new one.
    StopAllRoutines();
    _curTime = 0;
    _isReset = false;
    AddToLine(item, isClear);
    FillCells();
    // With the default 0.4, progress 0.2 gives alpha 0.5 and progress 0.4 gives 1.
    StartRoutine(
        Helper::Crt(_changeAlphaTime, [this](float progress) { _canvasGroup->SetAlpha(progress / _changeAlphaTime); }));
    StartRoutine(Helper::Crt(_moveYTime, [this](float progress) {
        // Slides from `_startYPos` to 0: with the defaults, progress 0.4 gives -50 * (1 - 0.5) =
        // -25.
        Owner().SetLocalPosition({0, _startYPos * (1 - Clamp01(progress / _moveYTime)), 0});
    }));
}

void ResourceCounter::Update(float delta) {
    if (_curTime < _timeShowCounter) {
        _curTime += delta;
    } else if (!_isReset) {
        FadeOut();
    }
    // Expired lines are not removed here but at the next gain, so they stay in their cells during
    // the fade-out.
    for (ResourceCounterData& line : _itemCounterDatas) line.timeVisibility -= delta;
}

void ResourceCounter::LateUpdate(float /*delta*/) {
    if (_point) _parent->SetPosition(ToolTipController::WorldToScreenPosition(_point->Position()));
}

void ResourceCounter::AddToLine(const ItemInstance& item, bool isClear) {
    auto& lines = _itemCounterDatas;
    // Done before the search, so that a new gain does not continue an expired sum.
    std::erase_if(lines, [](const ResourceCounterData& line) { return line.timeVisibility <= 0; });
    double sum = item.Count;
    const auto found = std::ranges::find(lines, item.ItemAsset, &ResourceCounterData::itemAsset);
    // A gain of 2 after one of 3 makes 5, or 2 with `isClear`. The old line is erased and added
    // again at the back, which keeps the list ordered by last gain.
    if (found != lines.end()) {
        if (!isClear) sum += found->value;
        lines.erase(found);
    }
    if (std::ssize(lines) >= _maxNumberCounters) lines.erase(lines.begin());
    lines.push_back({item.ItemAsset, sum, _timeShowCounter});
}

void ResourceCounter::FillCells() {
    for (std::size_t index = 0; index < _itemCells.size(); ++index) {
        RewardItemCell& cell = *_itemCells[index];
        if (index < _itemCounterDatas.size()) {
            const ResourceCounterData& line = _itemCounterDatas[index];
            // Only the shown figure is rounded down; the sum keeps its fraction, so two gains of
            // 0.6 show "+0" and then "+1".
            cell.Init(line.itemAsset, std::floor(line.value), "+");
            cell.Show();
        } else {
            cell.Hide();
        }
    }
}

void ResourceCounter::FadeOut() {
    // Set first, so Update starts the fade-out once and not in every frame.
    _isReset = true;
    StartRoutine(
        Helper::Crt(_resetTime, [this](float progress) { _canvasGroup->SetAlpha(1 - progress / _changeAlphaTime); }));
}

}  // namespace game
