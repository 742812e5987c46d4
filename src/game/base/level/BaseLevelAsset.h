#pragma once

#include "engine/content/Asset.h"
#include "game/conditions/UnlockLogic.h"

namespace game {

/// The levels of the base, and what each takes.
class BaseLevelAsset : public Asset {
public:
    void Describe(Fields& fields) override { fields.Require("_levelData", _levelData); }

    const GeneralUnlockData<int>& LevelData() const { return _levelData; }

private:
    GeneralUnlockData<int> _levelData;
};

}  // namespace game
