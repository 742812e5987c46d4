#pragma once

#include <string_view>

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/scene/CustomEffectData.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace game {

class IGetProgress;
class ProgressBarUI;

/// The price of a shot, the wait for it, its flash, and the reload after it. Each of its parts may be missing.
class GunBuildingView : public Component, public IUpdateCost {
public:
    void Describe(Fields& fields) override;

    /// The timer belongs to the building, which alone calls `UpdateView`.
    void Init(const IGetProgress& getShotProgress) { _getShotProgress = &getShotProgress; }
    void UpdateView(bool canShot, bool hasItems, std::string_view timeText);
    void UpdateCost(const ItemInstance& cost) override;
    void PlayMuzzleEffect() const;

private:
    Ref<ProgressBarUI> _progressBarUI;
    Ref<WorldText> _timeText;
    Ref<WorldText> _costText;
    Colour _defaultCostColor;
    Colour _notEnoughCostColor;
    CustomEffectData _muzzleEffectData;

    const IGetProgress* _getShotProgress = nullptr;
};

}  // namespace game
