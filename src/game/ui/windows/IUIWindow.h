#pragma once

namespace game {

enum class UIWindowType {
    None = 0,
    ShopUI = 1,
    BuyPotionPanel = 2,
    ScoreboardUI = 3,
    SettingsUI = 4,
    BattlePassWindow = 5,
    FortuneWheelWindow = 6,
};

/// A full-screen window, as its controller sees it. It must also be `Tracked`.
class IUIWindow {
public:
    virtual ~IUIWindow() = default;

    /// Whether no ad may interrupt while it is the current window.
    virtual bool IsDisableAds() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
