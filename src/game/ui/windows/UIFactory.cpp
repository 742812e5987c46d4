#include "game/ui/windows/UIFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(UIFactory);

namespace {

template <class Field>
bool CheckSet(const Field& value, std::string_view field) {
    if (!value) Log::Error("UIFactory: {} is null", field);
    return static_cast<bool>(value);
}

}  // namespace

template <class T>
T* UIFactory::CreateWindow(const Template<T>& prefab, std::string_view field, const Ref<Object>& holder) const {
    return CheckHolder() && CheckSet(prefab, field) ? &prefab.Instantiate(holder.Get()) : nullptr;
}

template <class T>
T* UIFactory::CreatePopup(const Template<T>& prefab, std::string_view field) {
    T* popup = CreateWindow(prefab, field, _holderWindows);
    if (popup) InitPopupWindow(*popup);
    return popup;
}

void UIFactory::Describe(Fields& fields) {
    fields.Add("_holderWindows", _holderWindows);
    fields.Add("_fakeAdsWindowsHolder", _fakeAdsWindowsHolder);
}

bool UIFactory::CheckHolder() const {
    return CheckSet(_fakeAdsWindowsHolder, "_fakeAdsWindowsHolder") && CheckSet(_holderWindows, "_holderWindows");
}

bool UIFactory::IsWindowShown() const {
    return UIWindowsController::Instance().HasWindow() || PopupWindowsController::Instance().HasActiveWindows();
}

bool UIFactory::IsDisableAds() const {
    return UIWindowsController::Instance().IsDisableAds() || PopupWindowsController::Instance().HasActiveWindows();
}

void UIFactory::InitPopupWindow(PopupWindow& popupWindow) {
    popupWindow.Init();
    PopupWindowsController::Instance().AddNewWindow(popupWindow);
}

}  // namespace game
