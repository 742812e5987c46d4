// The labels of the buildings that sell buffs. Each of their parts may be missing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/base/places/ChangeCostLogic.h"

namespace engine {
class WorldText;
}

namespace game {

class IGetProgress;
class ProgressBarUI;

/// The price of the buff, and the wait in the zone.
class BuffSellerView : public Component, public IUpdateCost {
public:
    void Describe(Fields& fields) override;

    /// The timer belongs to the building, which alone updates the view.
    void Init(const IGetProgress& getProgress) { _getProgress = &getProgress; }
    void UpdateCost(const ItemInstance& cost) override;

protected:
    void UpdateOffer(bool canBuff, bool hasItems) const;

private:
    Ref<ProgressBarUI> _progressBarUI;
    Ref<WorldText> _costText;
    Colour _defaultCostColor;
    Colour _notEnoughCostColor;

    const IGetProgress* _getProgress = nullptr;
};

/// For the buff, drone and robot buildings.
class RobotBuildingView : public BuffSellerView {
public:
    void Describe(Fields& fields) override;

    void UpdateView(bool canBuff, bool hasItems, bool isReload, std::string_view leftTime) const;

private:
    std::vector<Ref<Object>> _additionalBuffView;  ///< The goods, shown while they are for sale.
    Ref<WorldText> _reloadTimeText;
};

class CloneBuffBuildingView : public BuffSellerView {
public:
    void Describe(Fields& fields) override;

    void UpdateView(bool canBuff, bool hasItems, bool isActiveCurrentBuff, std::string_view timeText) const;

private:
    Ref<WorldText> _timeText;
};

}  // namespace game
