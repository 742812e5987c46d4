/*
 * Draws the current level, the next one and the fill between them, reading all three from the
 * season again on each change.
 */
#include "game/progression/battle_pass/BattlePassLevelProgressBar.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/progression/battle_pass/BattlePassSeason.h"

namespace game {

REGISTER_KIND(BattlePassLevelProgressBar);

void BattlePassLevelProgressBar::Describe(Fields& fields) {
    fields.Add("_currentLevelText", _currentLevelText);
    fields.Add("_nextLevelText", _nextLevelText);
    fields.Add("_fillImage", _fillImage);
}

void BattlePassLevelProgressBar::Init(BattlePassSeason& season) {
    _season = season;
    // AddScore raises OnScoreChanged before it works out the level, so the redraw that brings in a
    // new level is the one from OnCurrentLevelChanged.
    for (Event<>* change : {&season.OnCurrentLevelChanged, &season.OnScoreChanged, &season.OnPremiumActivated}) {
        Listen(*change, [this] { UpdateProgress(); });
    }
    UpdateProgress();
}

void BattlePassLevelProgressBar::UpdateProgress() {
    if (!_currentLevelText || !_nextLevelText || !_fillImage) return;
    _fillImage->SetFillAmount(_season->NextLevelProgressNormal());
    _currentLevelText->SetText(std::to_string(_season->CurrentLevel()));
    // Capped at the last level: in a season of 30, level 4 shows 4 and 5, and level 30 shows 30
    // twice.
    _nextLevelText->SetText(std::to_string(std::min(_season->CurrentLevel() + 1, _season->MaxLevel())));
}

}  // namespace game
