#pragma once

#include <string_view>

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/base/places/ChangeCostLogic.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace game {

class IGetProgress;
class ProgressBarUI;

/// The price of big clones, the wait for them, and the reload after them. Each of its parts may be missing.
class SpawnCloneByTriggerBuildingView : public Component, public IUpdateCost {
public:
    void Describe(Fields& fields) override;

    /// The timer belongs to the building, which alone calls `UpdateView`.
    void Init(const IGetProgress& getSpawnProgress) { _getSpawnProgress = &getSpawnProgress; }
    void UpdateView(bool hasItems, bool isReload, std::string_view reloadTimeText);
    void UpdateCost(const ItemInstance& cost) override;

private:
    Ref<ProgressBarUI> _progressBarUI;
    Ref<WorldText> _costText;
    Ref<WorldText> _reloadTimeText;
    Colour _defaultCostColor;
    Colour _notEnoughCostColor;

    const IGetProgress* _getSpawnProgress = nullptr;
};

}  // namespace game
