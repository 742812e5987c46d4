/*
 * Runs the wardrobe window, whose three tabs each pair a cell prefab and holder with a logic
 * object that owns the item list and the current index. That index ties everything together: it is
 * the position in the logic's items, in the cells and in the 3D scroll. Selecting a cell stores
 * the index, then refreshes the marks, the scroll, the name and the buy buttons. Buying refreshes
 * the locks as well. Closing ends the logic of all three tabs.
 */
#include "game/progression/wardrobe/ChangeSkinsWindow.h"

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/progression/wardrobe/BuyWardrobeItemView.h"
#include "game/progression/wardrobe/ChangeWardrobeItemLogic.h"
#include "game/progression/wardrobe/CircleScroll3d.h"
#include "game/progression/wardrobe/RenderTextureController.h"
#include "game/progression/wardrobe/WardrobeItemCell.h"
#include "game/ui/widgets/ToolTip.h"
#include "game/ui/widgets/ToolTipController.h"
#include "game/ui/windows/ButtonUI.h"

namespace game {

REGISTER_KIND(ChangeSkinsWindow);

void ChangeSkinsWindow::Describe(Fields& fields) {
    PopupWindow::Describe(fields);
    fields.Add("_battlePassReceiptTypeText", _battlePassReceiptTypeText);
    fields.Require("_nameText", _nameText);
    fields.Require("_buyView", _buyView);
    fields.Add("_toolTipPrefab", _toolTipPrefab);
    fields.Add("_playerSkinCellPrefab", _playerSkins.cellPrefab);
    fields.Add("_petSkinCellPrefab", _pets.cellPrefab);
    fields.Add("_baseSkinCellPrefab", _baseSkins.cellPrefab);
    fields.Add("_playerSkinCellsHolder", _playerSkins.cellsHolder);
    fields.Add("_petSkinCellsHolder", _pets.cellsHolder);
    fields.Add("_baseSkinCellsHolder", _baseSkins.cellsHolder);
    fields.Add("_templateCell", _templateCell);
    fields.Add("_nextButton", _nextButton);
    fields.Add("_previousButton", _previousButton);
    fields.Require("_playerSkinsButton", _playerSkins.button);
    fields.Require("_petsButton", _pets.button);
    fields.Require("_baseSkinsButton", _baseSkins.button);
    fields.Add("_playerSkinsCurrentMark", _playerSkins.currentMark);
    fields.Add("_petsCurrentMark", _pets.currentMark);
    fields.Add("_baseSkinsCurrentMark", _baseSkins.currentMark);
}

void ChangeSkinsWindow::Init() {
    PopupWindow::Init();
    if (_templateCell) _templateCell->Owner().Destroy();
    _renderTextureController = RenderTextureController::Instance();
    _playerSkins.logic = std::make_shared<ChangePlayerSkinLogic>(PlayerSkinsController::Instance());
    _baseSkins.logic = std::make_shared<ChangeBaseSkinLogic>(BaseSkinsController::Instance());
    _pets.logic = std::make_shared<ChangePetLogic>(PetsController::Instance());
    // Comes before the first tab is opened, because opening it reads the logic's items and index.
    for (const Tab* tab : {&_playerSkins, &_baseSkins, &_pets}) tab->logic->Prepare();
    InitButtons();
    // The current type is None until this call, and CurrentLogic would throw for it.
    ChangeCurrentType(WardrobeItemType::Skin);
}

void ChangeSkinsWindow::InitButtons() {
    // There is no wrapping round: with 5 cells and index 4, this asks for 5, which TrySelectCell
    // ignores.
    if (_nextButton) Listen(_nextButton->Clicked, [this] { TrySelectCell(CurrentLogic().CurrentIndex + 1); });
    if (_previousButton) Listen(_previousButton->Clicked, [this] { TrySelectCell(CurrentLogic().CurrentIndex - 1); });
    _buyView->Init([this] { OnBuyButtonClicked(); }, [this] { OnGetForAdsButtonClicked(); });
    for (const WardrobeItemType type : {WardrobeItemType::Skin, WardrobeItemType::Pet, WardrobeItemType::Base}) {
        TabOf(type).button->Init([this, type] { ChangeCurrentType(type); });
    }
}

void ChangeSkinsWindow::ShowOpen() {
    PopupWindow::ShowOpen();
    // The scroll belongs to the shared render controller, so it is filled from the current tab
    // before rendering starts.
    InitCircleScroll();
    _renderTextureController->StartRender();
}

void ChangeSkinsWindow::Hide() {
    PopupWindow::Hide();
    // Hiding only stops the rendering. The tabs' logic is left running, and ends in PreClose.
    _renderTextureController->StopRender();
}

void ChangeSkinsWindow::PreClose() {
    PopupWindow::PreClose();
    _renderTextureController->StopRender();
    // All tabs are ended, not just the open one, since each keeps its own selection.
    for (const Tab* tab : {&_playerSkins, &_pets, &_baseSkins}) tab->logic->End();
}

const ChangeSkinsWindow::Tab& ChangeSkinsWindow::TabOf(WardrobeItemType type) const {
    if (type == WardrobeItemType::Skin) return _playerSkins;
    if (type == WardrobeItemType::Pet) return _pets;
    if (type == WardrobeItemType::Base) return _baseSkins;
    throw std::invalid_argument(fmt::format("Unexpected enum value: {} (ChangeSkinsWindow)", NameOf(type)));
}

void ChangeSkinsWindow::ChangeCurrentType(WardrobeItemType type) {
    // Pressing the open tab again keeps its cells and scroll as they are.
    if (type == _currentType) return;
    // Set before the calls below, which find their logic through the current type.
    _currentType = type;
    for (const Tab* tab : {&_playerSkins, &_pets, &_baseSkins}) {
        if (tab->currentMark) tab->currentMark->SetActive(tab == &TabOf(type));
    }
    RebuildCells(TabOf(type));
    InitCircleScroll();
    UpdateSelectionMarks();
    UpdateCurrentItemViews();
}

void ChangeSkinsWindow::RebuildCells(const Tab& tab) {
    for (const Ref<WardrobeItemCell>& cell : _cells) {
        cell->Clear();
        cell->Owner().Destroy();
    }
    // Emptied before the check below, so a tab without a prefab or holder has no cells left to
    // select, rather than those of the previous tab.
    _cells.clear();
    if (!tab.cellPrefab || !tab.cellsHolder) {
        // Names one missing field; when both are missing, it is the prefab.
        Log::Error("ChangeSkinsWindow: {} is null", tab.cellPrefab ? "cellsHolder" : "cellPrefab");
        return;
    }
    for (int index = 0; const IWardrobeItem* item : tab.logic->Items) {
        WardrobeItemCell& cell = tab.cellPrefab.Instantiate(tab.cellsHolder.Get());
        // Cells are numbered from 0 in item order, which lets an index serve for both lists.
        cell.Init(index++, *item, [this](WardrobeItemCell& clicked) { OnCellClicked(clicked); });
        _cells.emplace_back(cell);
    }
}

void ChangeSkinsWindow::InitCircleScroll() const {
    std::vector<Template<>> prefabs;
    for (const IWardrobeItem* item : CurrentLogic().Items) prefabs.push_back(item->RenderPrefab());
    _renderTextureController->CircleScroll().SetContent(prefabs, CurrentLogic().CurrentIndex);
}

void ChangeSkinsWindow::TrySelectCell(int index) {
    if (index >= 0 && index < std::ssize(_cells)) OnCellSelected(*_cells[index]);
}

void ChangeSkinsWindow::OnCellClicked(WardrobeItemCell& cell) {
    // Only a click brings up the tooltip; the next and previous buttons go straight to
    // OnCellSelected.
    ShowToolTip(cell);
    OnCellSelected(cell);
}

void ChangeSkinsWindow::OnCellSelected(const WardrobeItemCell& cell) {
    // Stored first, because the marks and the item views below read it back from the logic. A
    // locked item can be selected too, which is how it comes to be offered for sale.
    CurrentLogic().CurrentIndex = cell.Index();
    UpdateSelectionMarks();
    _renderTextureController->CircleScroll().ScrollTo(cell.Index());
    UpdateCurrentItemViews();
}

void ChangeSkinsWindow::ShowToolTip(const WardrobeItemCell& cell) {
    // The old tooltip goes even when the new cell needs none, so clicking an owned item simply
    // dismisses it.
    if (_currentToolTip) _currentToolTip->Owner().Destroy();
    const IWardrobeItem& item = cell.Item();
    if (!_toolTipPrefab || item.IsAvailable() || item.ReceiptType() == WardrobeItemReceiptType::None) return;
    _currentToolTip = ToolTipController::Instance().CreateToolTip(_toolTipPrefab, &cell.ToolTipHolder());
    _currentToolTip->Show(_battlePassReceiptTypeText, _currentToolTip->Position());
}

void ChangeSkinsWindow::OnBuyButtonClicked() {
    CurrentLogic().TryBuyItem();
    // Refreshes whether or not the purchase went through, as the result is not looked at.
    UpdateOwnership();
}

void ChangeSkinsWindow::OnGetForAdsButtonClicked() {
    if (CurrentLogic().TryGetForRV()) {
        // An item whose videos had all been watched is unlocked without another.
        UpdateOwnership();
    } else {
        _buyView->ShowAdsNotReadyTooltip();
    }
}

void ChangeSkinsWindow::UpdateCurrentItemViews() const {
    // May be null, which clears the name and hides both buying buttons.
    const IWardrobeItem* item = CurrentLogic().CurrentItem();
    _buyView->SetContent(item);
    _nameText->SetText(item ? item->Name() : "");
}

void ChangeSkinsWindow::UpdateOwnership() const {
    UpdateCurrentItemViews();
    for (const Ref<WardrobeItemCell>& cell : _cells) cell->UpdateLockView();
    // A newly owned item gains its mark here, as marks depend on ownership and not only on the
    // index.
    UpdateSelectionMarks();
}

void ChangeSkinsWindow::UpdateSelectionMarks() const {
    for (const Ref<WardrobeItemCell>& cell : _cells) {
        // A locked item gets no mark even while it is current: with index 3 on a locked item, no
        // cell is marked.
        cell->SetIsSelect(cell->Index() == CurrentLogic().CurrentIndex && cell->Item().IsAvailable());
    }
}

}  // namespace game
