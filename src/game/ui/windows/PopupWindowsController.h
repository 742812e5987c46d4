#pragma once

#include <algorithm>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/ui/windows/PopupWindow.h"

namespace game {

/// Shows the popup of the highest priority, the earliest of equals, and keeps the others waiting for their turn.
class PopupWindowsController : public Singleton<PopupWindowsController> {
public:
    static Event<>& OnPopupWindowCountUpdated();

    void AddNewWindow(PopupWindow& window);

    // These count the waiting popups too.

    int WindowsCount() const { return static_cast<int>(_windows.size()); }
    bool HasActiveWindows() const { return !_windows.empty(); }

    template <class T>
    bool HasActiveWindow() const {
        return std::ranges::any_of(_windows, [](const Entry& entry) { return dynamic_cast<T*>(entry.window.Get()); });
    }

    /// Null when there is none.
    PopupWindow* GetWindowByMaxPriority() const;

    /// Those that can show with another are hidden only `withIgnore`.
    void HideAllWindows(bool withIgnore);

    /// Shows those that can show with another.
    void ShowIgnoreWindows();

    /// Stops listening to the popups.
    void Destroy();

private:
    struct Entry {
        Ref<PopupWindow> window;
        Subscription closing;
    };

    void OnDestroy() override { Destroy(); }

    void OnCloseWindow(PopupWindow& closed);
    void ShowInPlaceOfOthers(PopupWindow& window);
    void Show(PopupWindow& window);

    /// A copy, as showing or hiding one may open or close another.
    std::vector<PopupWindow*> LiveWindows() const;

    std::vector<Entry> _windows;  ///< In order of arrival.
    Ref<PopupWindow> _front;      ///< The last one shown of those that take turns.
};

}  // namespace game
