/*
 * Grows a bar at constant speed towards the height of the level reached. Init sets the speed and
 * the target, SetStart lets Update begin, and a new level only moves the target, so the bar goes
 * on from where it stands.
 */
#include "game/progression/battle_pass/BattlePassProgressBar.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

REGISTER_KIND(BattlePassProgressBar);

void BattlePassProgressBar::Describe(Fields& fields) {
    fields.Add("_fullFillTime", _fullFillTime);
    // Init divides by this time.
    fields.Check("_fullFillTime", _fullFillTime > 0, "must be above 0");
    fields.Add("_progressImageRect", _progressImageRect);
}

void BattlePassProgressBar::Init(BattlePassSeason& season, float levelCellHeight, float scrollHeaderHeight) {
    _season = season;
    _levelCellHeight = levelCellHeight;
    _scrollHeaderHeight = scrollHeaderHeight;
    // With 30 levels of height 100, a header of 60 and 3 seconds, this is 3060 / 3 = 1020 units a
    // second.
    _speed = (static_cast<float>(season.MaxLevel()) * levelCellHeight + scrollHeaderHeight) / _fullFillTime;
    UpdateNeedHeight();
    ApplyHeight();
}

void BattlePassProgressBar::UpdateNeedHeight() {
    const auto level = static_cast<float>(_season->CurrentLevel());
    // With the same sizes, level 4 gives 60 + 100 * 3.5 = 410, and level 0 gives 30, half of the
    // header.
    _needHeight = level > 0 ? _scrollHeaderHeight + _levelCellHeight * (level - 0.5f) : _scrollHeaderHeight * 0.5f;
}

void BattlePassProgressBar::Update(float delta) {
    if (!_isStart || _currentHeight == _needHeight) return;
    // The cap makes the bar land exactly on the target, which is what lets the equality test above
    // stop it.
    _currentHeight = std::min(_currentHeight + _speed * delta, _needHeight);
    ApplyHeight();
}

void BattlePassProgressBar::ApplyHeight() {
    if (_progressImageRect) _progressImageRect->SetSize({_progressImageRect->Width(), _currentHeight});
}

}  // namespace game
