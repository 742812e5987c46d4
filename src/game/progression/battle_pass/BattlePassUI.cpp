/*
 * Hosts the window that the season's asset names and passes showing, hiding and closing between it
 * and the screen. `SetContent` must come before the screen is shown, or there is no inner window
 * to show.
 */
#include "game/progression/battle_pass/BattlePassUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/battle_pass/BattlePassSeason.h"
#include "game/progression/battle_pass/BattlePassWindow.h"

namespace game {

REGISTER_KIND(BattlePassUI);

void BattlePassUI::Describe(Fields& fields) {
    BaseUIWindow::Describe(fields);
    fields.Add("_windowsHolder", _windowsHolder);
}

void BattlePassUI::OnInit() {
    // Without a holder, the window goes directly under this component's own object.
    if (!_windowsHolder) _windowsHolder = Owner();
}

void BattlePassUI::SetContent(Ref<BattlePassSeason> season) {
    if (season == _season) return;
    _season = season;

    _windowClosing = {};
    if (_currentWindow) _currentWindow->Owner().Destroy();
    // If `CreateWindow` stops early, showing and hiding then find no window and do nothing.
    _currentWindow = nullptr;
    CreateWindow();
}

void BattlePassUI::CreateWindow() {
    if (!_season) {
        Log::Error("BattlePassUI: season is null");
        return;
    }
    const BattlePassSeasonAsset& asset = _season->Asset();
    if (!asset.WindowPrefab) {
        Log::Error("BattlePassUI: WindowPrefab is null in season {}", asset.Path());
        return;
    }

    _currentWindow = asset.WindowPrefab.Instantiate(_windowsHolder.Get());
    // `Init` must precede `SetContent`, which passes on the cell and header heights that `Init`
    // measures.
    _currentWindow->Init();
    _currentWindow->SetContent(*_season);
    _windowClosing = _currentWindow->OnClose.Subscribe([this] { OnCloseButtonClicked(); });
}

void BattlePassUI::OnShow() {
    if (_currentWindow) _currentWindow->Show();
}

void BattlePassUI::OnHide() {
    if (_currentWindow) _currentWindow->Hide();
}

}  // namespace game
