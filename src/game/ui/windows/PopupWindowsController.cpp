/*
 * Keeps the list of popups and decides which of them are seen. Windows that take turns are ranked
 * by priority, and the rest show beside them unless an OnlySolo window hides them. Adding a window
 * ranks it against the list, and closing one brings back what was waiting. `_front` holds the
 * window taking its turn, so that it is not opened twice.
 */
#include "game/ui/windows/PopupWindowsController.h"

namespace game {

REGISTER_KIND(PopupWindowsController);

namespace {

bool TakesTurns(const PopupWindow& window) {
    return window.Type() != PopupWindowType::CanShowWithAnother;
}

}  // namespace

Event<>& PopupWindowsController::OnPopupWindowCountUpdated() {
    struct PopupWindowCountUpdated : Event<> {};
    return PerLaunch<PopupWindowCountUpdated>();
}

void PopupWindowsController::AddNewWindow(PopupWindow& window) {
    // Looked up before the new window joins the list, so that it is not compared with itself.
    const PopupWindow* top = GetWindowByMaxPriority();
    if (!TakesTurns(window)) {
        Show(window);
    } else if (top && top->Priority() >= window.Priority()) {
        // A tie waits too: behind a window of priority 2, a new 2 is hidden, while a new 3 takes
        // over.
        window.Hide();
    } else {
        ShowInPlaceOfOthers(window);
    }
    _windows.push_back(
        {window, window.OnCloseButtonClick.Subscribe([this](PopupWindow& closed) { OnCloseWindow(closed); })});
    OnPopupWindowCountUpdated().Raise();
}

void PopupWindowsController::OnCloseWindow(PopupWindow& closed) {
    // Removed first, so that the search below cannot pick the closed window.
    std::erase_if(_windows, [&](const Entry& entry) { return entry.window == &closed; });
    OnPopupWindowCountUpdated().Raise();

    PopupWindow* top = GetWindowByMaxPriority();
    if (!top) return;
    if (TakesTurns(closed)) {
        Show(*top);
        // The closed window may have been OnlySolo and have hidden these.
        if (top->Type() != PopupWindowType::OnlySolo) ShowIgnoreWindows();
    } else if (TakesTurns(*top) && _front != top) {
        // It was waiting only because the closed one outranked it.
        ShowInPlaceOfOthers(*top);
    }
}

void PopupWindowsController::ShowInPlaceOfOthers(PopupWindow& window) {
    HideAllWindows(window.Type() == PopupWindowType::OnlySolo);
    Show(window);
}

void PopupWindowsController::Show(PopupWindow& window) {
    if (TakesTurns(window)) _front = window;
    window.Show();
}

PopupWindow* PopupWindowsController::GetWindowByMaxPriority() const {
    const std::vector<PopupWindow*> windows = LiveWindows();
    // Among equals the first is taken, which is the one added earliest.
    return windows.empty() ? nullptr : *std::ranges::max_element(windows, {}, &PopupWindow::Priority);
}

void PopupWindowsController::HideAllWindows(bool withIgnore) {
    // Forgotten here, as the front window is among those hidden; Show sets it again.
    _front = nullptr;
    for (PopupWindow* window : LiveWindows()) {
        if (withIgnore || TakesTurns(*window)) window->Hide();
    }
}

void PopupWindowsController::ShowIgnoreWindows() {
    for (PopupWindow* window : LiveWindows()) {
        if (!TakesTurns(*window)) window->Show();
    }
}

void PopupWindowsController::Destroy() {
    // Drops the subscriptions but leaves the windows themselves alone.
    for (Entry& entry : _windows) entry.closing = {};
}

std::vector<PopupWindow*> PopupWindowsController::LiveWindows() const {
    // A separate list, so that a caller's loop does not depend on `_windows` staying unchanged
    // while windows are shown or hidden.
    std::vector<PopupWindow*> windows;
    for (const Entry& entry : _windows) {
        if (entry.window) windows.push_back(entry.window.Get());
    }
    return windows;
}

}  // namespace game
