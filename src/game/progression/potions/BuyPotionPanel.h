#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/progression/potions/BuyPotionItemUI.h"
#include "game/ui/windows/BaseUIWindow.h"

namespace game {

/// The window in which the player buys a potion, or another buff.
class BuyPotionPanel : public BaseUIWindow {
public:
    void Describe(Fields& fields) override;

    UIWindowType WindowType() const override { return UIWindowType::BuyPotionPanel; }

private:
    void OnInit() override;
    void OnShow() override { UpdateView(); }

    void UpdateView() const;
    void UpdatePrices() const;

    Template<BuyPotionItemUI> _prefab;
    Ref<Object> _parent;
    std::vector<BuyPotionData> _datas;
    std::vector<Ref<BuyPotionItemUI>> _items;
};

}  // namespace game
