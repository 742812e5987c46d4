#pragma once

#include "engine/core/Colour.h"
#include "game/base/places/ChangeCostLogic.h"
#include "game/ui/widgets/ActivateView.h"

namespace game {

class PanelWithIconUI;
struct BuffAsset;

struct BuyPotionData {
    void Describe(Fields& fields);

    Condition ShowConditionData;
    const game::BuffAsset* BuffAsset = nullptr;
};

/// One offer of the potion panel. A press buys it or, for a player who is short, plays a video for it.
class BuyPotionItemUI : public ActivateView, public IUpdateCost {
public:
    void Describe(Fields& fields) override;

    /// An offer without a buff ignores presses.
    void SetContent(const BuyPotionData& data);
    const game::BuffAsset* BuffAsset() const { return _data.BuffAsset; }

    void UpdateView();
    void UpdateLock() const;
    void UpdatePrice() const;
    void UpdateCost(const ItemInstance& cost) override;

private:
    void OnCreate() override;

    bool IsAffordable() const;
    bool IsOfferedForVideo() const;
    void OnButtonClicked();
    void ForceBuyBuff() const;

    Ref<Label> _title;
    Ref<PanelWithIconUI> _cost;
    Ref<Object> _adsView;
    Colour _enoughResourceColor{1, 1, 1, 1};
    Colour _notEnoughResourceColor{1, 0, 0, 1};
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Object> _lockGO;

    BuyPotionData _data;
    ChangeCostLogic _changeCostLogic;
};

}  // namespace game
