#pragma once

#include "game/conditions/ConditionData.h"
#include "game/ui/widgets/PanelUI.h"

namespace game {

struct ItemAsset;

/// The count of one item on the HUD. With a condition, it is hidden until that is met.
class InventoryPanelUI : public PanelUI {
public:
    void Describe(Fields& fields) override;

    const game::ItemAsset* ItemAsset() const { return _itemAsset; }

private:
    void OnCreate() override;
    void OnStart() override { UpdateView(); }
    void CheckReady();
    void UpdateView();

    const game::ItemAsset* _itemAsset = nullptr;
    Ref<Image> _icon;
    Condition _conditionData;

    bool _isReady = false;
    Subscription _readinessCheck;
};

}  // namespace game
