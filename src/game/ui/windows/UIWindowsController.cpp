/*
 * Keeps one full-screen window per type and tracks which one is current. Windows are registered
 * through `Add`, then `TryShow` swaps the current one, and listeners hear of changes through
 * `OnCurrentWindowUpdated`.
 */
#include "game/ui/windows/UIWindowsController.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace game {

REGISTER_KIND(UIWindowsController);

Event<>& UIWindowsController::OnCurrentWindowUpdated() {
    struct CurrentWindowUpdated : Event<> {};
    return PerLaunch<CurrentWindowUpdated>();
}

void UIWindowsController::Add(UIWindowType type, Ref<IUIWindow> window) {
    if (_windows.contains(type)) {
        Log::Error("Has window with type = {}", NameOf(type));
    } else if (type == UIWindowType::None) {
        Log::Error("window type is {}", NameOf(type));
    } else {
        _windows[type] = window;
        // A window that is already current stays visible when it is registered.
        if (window != _currentWindow) window->Hide();
    }
}

bool UIWindowsController::TryShow(UIWindowType type) {
    // The old window goes without an event, so a successful switch raises just one, after the new
    // window is current and shown.
    HideCurrentWindow(false, false);
    const auto found = _windows.find(type);
    if (found == _windows.end()) {
        Log::Error("Not found window by type = {}", NameOf(type));
        return false;
    }
    _currentWindow = found->second;
    _currentWindow->Show();
    OnCurrentWindowUpdated().Raise();
    return true;
}

void UIWindowsController::HideCurrentWindow(bool /*tryShowAds*/, bool invokeOnCurrentWindowUpdated) {
    if (!_currentWindow) return;
    _currentWindow->Hide();
    // Cleared before the event, so that listeners find `HasWindow` false.
    _currentWindow = nullptr;
    if (invokeOnCurrentWindowUpdated) OnCurrentWindowUpdated().Raise();
}

IUIWindow* UIWindowsController::GetWindow(UIWindowType type) const {
    const auto found = _windows.find(type);
    if (found != _windows.end()) return found->second.Get();
    Log::Error("not found window by type = {}", NameOf(type));
    return nullptr;
}

}  // namespace game
