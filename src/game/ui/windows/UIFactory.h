#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "game/framework/Singleton.h"

namespace game {

class PopupWindow;

/// Holds the templates and the parents of popups and ad buttons, and makes them. An operation that lacks a window's
/// template or parent logs an error and gives null.
class UIFactory : public Singleton<UIFactory> {
public:
    void Describe(Fields& fields) override;

    void Init() { CheckHolder(); }
    bool CheckHolder() const;

    /// Whether there is a full-screen window or any popup, even a waiting one.
    bool IsWindowShown() const;

    /// Whether what is on the screen must not be interrupted by an ad.
    bool IsDisableAds() const;

    /// Hands a new popup to the controller, which shows it or keeps it waiting.
    void InitPopupWindow(PopupWindow& popupWindow);

private:
    /// `field` names the template in the error.
    template <class T>
    T* CreateWindow(const Template<T>& prefab, std::string_view field, const Ref<Object>& holder) const;
    template <class T>
    T* CreatePopup(const Template<T>& prefab, std::string_view field);

    Ref<Object> _holderWindows;
    Ref<Object> _fakeAdsWindowsHolder;
};

}  // namespace game
