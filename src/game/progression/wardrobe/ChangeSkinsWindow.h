#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/windows/PopupWindow.h"

namespace game {

class ButtonUI;
class BuyWardrobeItemView;
class ChangeWardrobeItemLogic;
class RenderTextureController;
class ToolTip;
class WardrobeItemCell;

enum class WardrobeItemType { None = 0, Skin = 1, Pet = 2, Base = 3 };

/// The wardrobe. Nothing is put on until it closes, and then whatever is selected and owned in each of its tabs.
class ChangeSkinsWindow : public PopupWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void ShowOpen() override;
    void Hide() override;

    void ReactOnGetForRVSuccessfully() { UpdateOwnership(); }

private:
    struct Tab {
        Template<WardrobeItemCell> cellPrefab;
        Ref<Object> cellsHolder;
        Ref<ButtonUI> button;
        Ref<Object> currentMark;  ///< Shown on the tab while it is the open one.
        std::shared_ptr<ChangeWardrobeItemLogic> logic;
    };

    void PreClose() override;

    void InitButtons();
    const Tab& TabOf(WardrobeItemType type) const;
    ChangeWardrobeItemLogic& CurrentLogic() const { return *TabOf(_currentType).logic; }
    void ChangeCurrentType(WardrobeItemType type);
    void RebuildCells(const Tab& tab);
    void InitCircleScroll() const;

    /// Nothing when there is no cell of that index.
    void TrySelectCell(int index);
    void OnCellClicked(WardrobeItemCell& cell);
    void OnCellSelected(const WardrobeItemCell& cell);
    void ShowToolTip(const WardrobeItemCell& cell);
    void OnBuyButtonClicked();
    void OnGetForAdsButtonClicked();

    void UpdateCurrentItemViews() const;
    void UpdateOwnership() const;
    void UpdateSelectionMarks() const;

    std::string _battlePassReceiptTypeText;
    Ref<Label> _nameText;
    Ref<BuyWardrobeItemView> _buyView;
    Template<ToolTip> _toolTipPrefab;
    Tab _playerSkins;
    Tab _pets;
    Tab _baseSkins;
    Ref<WardrobeItemCell> _templateCell;  ///< A stand-in for laying the window out, which goes when it opens.
    Ref<Button> _nextButton;
    Ref<Button> _previousButton;

    Ref<RenderTextureController> _renderTextureController;
    WardrobeItemType _currentType = WardrobeItemType::None;
    Ref<ToolTip> _currentToolTip;
    std::vector<Ref<WardrobeItemCell>> _cells;
};

}  // namespace game
