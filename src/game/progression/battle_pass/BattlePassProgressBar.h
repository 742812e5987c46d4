#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class BattlePassSeason;

/// The bar that grows down the season's list, as far as the middle of the level reached.
class BattlePassProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(BattlePassSeason& season, float levelCellHeight, float scrollHeaderHeight);
    void SetStart() { _isStart = true; }
    void UpdateNeedHeight();
    void ReactOnCurrentLevelChanged() { UpdateNeedHeight(); }

private:
    void Update(float delta) override;
    void ApplyHeight();

    float _fullFillTime = 3;                ///< Scaled seconds for the whole list.
    Ref<RectTransform> _progressImageRect;  ///< May be missing.

    bool _isStart = false;
    Ref<BattlePassSeason> _season;
    float _levelCellHeight = 0;
    float _scrollHeaderHeight = 0;
    float _currentHeight = 0;
    float _needHeight = 0;
    float _speed = 0;
};

}  // namespace game
