#pragma once

#include "game/ui/windows/BaseUIWindow.h"

namespace game {

class BattlePassSeason;
class BattlePassWindow;

/// The battle pass's screen. All that it shows is the window of one season.
class BattlePassUI : public BaseUIWindow {
public:
    void Describe(Fields& fields) override;
    UIWindowType WindowType() const override { return UIWindowType::BattlePassWindow; }

    /// The window is made anew only when the season changes.
    void SetContent(Ref<BattlePassSeason> season);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void CreateWindow();

    Ref<Object> _windowsHolder;
    Ref<BattlePassSeason> _season;
    Ref<BattlePassWindow> _currentWindow;
    Subscription _windowClosing;
};

}  // namespace game
