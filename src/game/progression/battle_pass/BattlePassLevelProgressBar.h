#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class BattlePassSeason;

/// The way from the level reached to the next. It shows nothing unless it has all three of its parts.
class BattlePassLevelProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(BattlePassSeason& season);
    void UpdateProgress();

private:
    Ref<Label> _currentLevelText;
    Ref<Label> _nextLevelText;
    Ref<Image> _fillImage;

    Ref<BattlePassSeason> _season;
};

}  // namespace game
