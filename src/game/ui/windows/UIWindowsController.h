#pragma once

#include <map>

#include "game/framework/Singleton.h"
#include "game/ui/windows/IUIWindow.h"

namespace game {

/// Knows the scene's full-screen windows, and shows one of them at a time.
class UIWindowsController : public Singleton<UIWindowsController> {
public:
    static Event<>& OnCurrentWindowUpdated();

    /// Hides the window. A second one of a type, or one of type `None`, is refused with a logged error.
    void Add(UIWindowType type, Ref<IUIWindow> window);

    /// The current window is hidden even when the type is unknown, which is logged.
    bool TryShow(UIWindowType type);

    /// `tryShowAds` has no effect.
    void HideCurrentWindow(bool tryShowAds, bool invokeOnCurrentWindowUpdated);

    /// Null, with a logged error, when the type is unknown; also null when its window is no `T`.
    template <class T>
    T* TryGetWindow(UIWindowType type) const {
        return dynamic_cast<T*>(GetWindow(type));
    }

    bool HasWindow() const { return static_cast<bool>(_currentWindow); }
    bool IsDisableAds() const { return _currentWindow && _currentWindow->IsDisableAds(); }

private:
    IUIWindow* GetWindow(UIWindowType type) const;

    std::map<UIWindowType, Ref<IUIWindow>> _windows;
    Ref<IUIWindow> _currentWindow;
};

}  // namespace game
