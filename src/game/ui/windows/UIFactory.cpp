/*
 * Makes popups, fake ad windows and ad buttons from templates set in the scene. Windows go through
 * `CreateWindow`, which gives null when a holder or template is unset. Popups then pass to
 * `PopupWindowsController`, which decides when each one shows. Buttons skip those checks and come
 * back as references. The queries join the state of the two window controllers to tell whether
 * something is open and whether an ad may interrupt it.
 */
#include "game/ui/windows/UIFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/ads/FakeInterstitialUI.h"
#include "game/ads/FakeRewardedVideoUI.h"
#include "game/ads/PremiumButtonUI.h"
#include "game/ads/ProgressRVButton.h"
#include "game/ads/WatchAdsWindow.h"
#include "game/progression/battle_pass/BattlePassController.h"
#include "game/progression/battle_pass/BattlePassEndSeasonWindow.h"
#include "game/progression/quests/FinishMatchUI.h"
#include "game/progression/quests/MiningQuestTutorialWindow.h"
#include "game/progression/shop/ShopUI.h"
#include "game/progression/stages/QuestStagesWindow.h"
#include "game/progression/wardrobe/ChangeSkinsWindow.h"
#include "game/ui/windows/PopupWindowsController.h"
#include "game/ui/windows/UIWindowsController.h"

namespace game {

REGISTER_KIND(UIFactory);

namespace {

// Returns the result as well as logging it, so that checks can be chained with `&&`. A chain stops
// at the first unset field, and only that one is logged.
template <class Field>
bool CheckSet(const Field& value, std::string_view field) {
    if (!value) Log::Error("UIFactory: {} is null", field);
    return static_cast<bool>(value);
}

// The null given to `Init` stands where `CreateAdsButton` passes the object to follow. Nothing is
// checked first, so the template and the parent must be set before the call.
template <class T>
T& CreateHudButton(const Template<T>& prefab, const Ref<Object>& parent) {
    T& button = prefab.Instantiate(parent.Get());
    button.Init(nullptr);
    return button;
}

// `IsAwake` comes first, so that the instance is asked for only while the controller is awake.
bool ShowsBattlePassPoints() {
    return BattlePassController::IsAwake() && BattlePassController::Instance().CanShowAddPointsWindow();
}

}  // namespace

// `CheckHolder` looks at both holders, so an unset `_fakeAdsWindowsHolder` also keeps ordinary
// popups from being made, and the reverse. Nothing is instantiated unless both holders and the
// template are set.
template <class T>
T* UIFactory::CreateWindow(const Template<T>& prefab, std::string_view field, const Ref<Object>& holder) const {
    return CheckHolder() && CheckSet(prefab, field) ? &prefab.Instantiate(holder.Get()) : nullptr;
}

// Unlike `CreatePopup`, this does not hand the window to `PopupWindowsController`.
template <class T>
T* UIFactory::CreateFakeAdWindow(const Template<T>& prefab, std::string_view field) const {
    T* window = CreateWindow(prefab, field, _fakeAdsWindowsHolder);
    if (window) window->Init();
    return window;
}

template <class T, class... Content>
T* UIFactory::CreatePopup(const Template<T>& prefab, std::string_view field, const Content&... content) {
    T* popup = CreateWindow(prefab, field, _holderWindows);
    if (!popup) return nullptr;
    // With an empty pack the call is dropped at compile time, so a popup made without content
    // needs no matching `SetContent`. Content goes in before `InitPopupWindow`, because the
    // controller may show the popup at once.
    if constexpr (sizeof...(content) > 0) popup->SetContent(content...);
    InitPopupWindow(*popup);
    return popup;
}

// The texts are keys of their own and need not match the members: `_RVButtonPrefab` goes with
// `_rvButtonPrefab`. Keep a key as it is when renaming its member.
void UIFactory::Describe(Fields& fields) {
    fields.Add("_holderWindows", _holderWindows);
    fields.Add("_fakeAdsWindowsHolder", _fakeAdsWindowsHolder);
    fields.Add("_fakeInterstitialWindowPrefab", _fakeInterstitialWindowPrefab);
    fields.Add("_fakeRewardedVideoWindowPrefab", _fakeRewardedVideoWindowPrefab);
    fields.Add("_RVButtonPrefab", _rvButtonPrefab);
    fields.Add("_adsBuffButtonPrefab", _adsBuffButtonPrefab);
    fields.Add("_parentAdsBuffButton", _parentAdsBuffButton);
    fields.Add("_adsRewardButtonPrefab", _adsRewardButtonPrefab);
    fields.Add("_parentAdsRewardButton", _parentAdsRewardButton);
    fields.Add("_adsChestButtonPrefab", _adsChestButtonPrefab);
    fields.Add("_parentAdsChestButton", _parentAdsChestButton);
    fields.Add("_premiumButtonPrefub", _premiumButtonPrefub);
    fields.Add("_premiumButtonParent", _premiumButtonParent);
    fields.Add("_battlePassEndSeasonWindowPrefab", _battlePassEndSeasonWindowPrefab);
    fields.Add("_finishMatchUIPrefab", _finishMatchUIPrefab);
    fields.Add("_withBP_FinishMatchUIPrefab", _withBP_FinishMatchUIPrefab);
    fields.Add("_miniQuestRewardWindowPrefab", _miniQuestRewardWindowPrefab);
    fields.Add("_withBP_MiniQuestRewardWindowPrefab", _withBP_MiniQuestRewardWindowPrefab);
    fields.Add("_questStagesWindowPrefab", _questStagesWindowPrefab);
    fields.Add("_changeSkinsWindow", _changeSkinsWindow);
    fields.Add("_shopWindowPrefab", _shopWindowPrefab);
    fields.Add("_miningQuestTutorialWindow", _miningQuestTutorialWindow);
    fields.Add("_watchAdsWindow", _watchAdsWindow);
}

bool UIFactory::CheckHolder() const {
    return CheckSet(_fakeAdsWindowsHolder, "_fakeAdsWindowsHolder") && CheckSet(_holderWindows, "_holderWindows");
}

bool UIFactory::IsWindowShown() const {
    return UIWindowsController::Instance().HasWindow() || PopupWindowsController::Instance().HasActiveWindows();
}

// A full-screen window that disables ads settles it at once. Otherwise any popup, even a waiting
// one, blocks ads, except a lone `WatchAdsWindow`: alone it makes the count 1 and the result
// false, but with a shop popup also queued the count is 2 and the result true.
bool UIFactory::IsDisableAds() const {
    if (UIWindowsController::Instance().IsDisableAds()) return true;
    return PopupWindowsController::Instance().HasActiveWindows() && !IsActiveOnlyWatchAdsPopup();
}

bool UIFactory::IsActiveOnlyWatchAdsPopup() const {
    const PopupWindowsController& popups = PopupWindowsController::Instance();
    return popups.WindowsCount() == 1 && popups.HasActiveWindow<WatchAdsWindow>();
}

// The template makes a plain object, so the button is looked up among its children, and the
// template must contain one. Whatever `canvas` referred to before is replaced.
RVButton& UIFactory::CreateAdsButton(Object& followPoint, Ref<Object>& canvas) const {
    canvas = _rvButtonPrefab.Instantiate();
    const Ref<RVButton> button = canvas->GetInChildren<RVButton>();
    button->Init(&followPoint);
    return *button;
}

PremiumButtonUI& UIFactory::CreatePremiumButton(const Sprite* icon, Action onFree, Action onAds,
                                                std::function<bool()> canShowAdsButton, std::string placement,
                                                std::string itemId) const {
    PremiumButtonUI& button = _premiumButtonPrefub.Instantiate(&*_premiumButtonParent);
    button.Init(icon, std::move(onFree), std::move(onAds), std::move(canShowAdsButton), std::move(placement),
                std::move(itemId));
    return button;
}

RVButton& UIFactory::CreateAdsBuffButton() const {
    return CreateHudButton(_adsBuffButtonPrefab, _parentAdsBuffButton);
}

ProgressRVButton& UIFactory::CreateAdsRewardButton() const {
    return CreateHudButton(_adsRewardButtonPrefab, _parentAdsRewardButton);
}

RVButton& UIFactory::CreateAdsChestButton() const {
    return CreateHudButton(_adsChestButtonPrefab, _parentAdsChestButton);
}

FakeInterstitialUI* UIFactory::CreateFakeInterstitialWindow() const {
    return CreateFakeAdWindow(_fakeInterstitialWindowPrefab, "_fakeInterstitialWindowPrefab");
}

FakeRewardedVideoUI* UIFactory::CreateFakeRewardedVideoWindow() const {
    return CreateFakeAdWindow(_fakeRewardedVideoWindowPrefab, "_fakeRewardedVideoWindowPrefab");
}

QuestStagesWindow* UIFactory::CreateQuestStagesWindow() {
    return CreatePopup(_questStagesWindowPrefab, "_questStagesWindowPrefab");
}

ChangeSkinsWindow* UIFactory::CreateChangeSkinsWindow() {
    return CreatePopup(_changeSkinsWindow, "_changeSkinsWindow");
}

WatchAdsWindow* UIFactory::CreateWatchAdsWindow() {
    return CreatePopup(_watchAdsWindow, "_watchAdsWindow");
}

// Null has two meanings: a `ShopUI` is already awake, which is not logged, or a holder or the
// template is unset, which is.
ShopUI* UIFactory::TryCreateShopWindow() {
    return ShopUI::IsAwake() ? nullptr : CreatePopup(_shopWindowPrefab, "_shopWindowPrefab");
}

BattlePassEndSeasonWindow* UIFactory::CreateBattlePassEndSeasonWindow(BattlePassSeason& season) {
    BattlePassEndSeasonWindow* window =
        CreatePopup(_battlePassEndSeasonWindowPrefab, "_battlePassEndSeasonWindowPrefab");
    if (window) window->SetContent(season);
    return window;
}

// Both templates make the same type, so the caller need not know which was used. The choice is
// made at creation: a popup that waits for its turn keeps the variant it was made with.
FinishMatchUI* UIFactory::CreateFinishMatchUI(const std::shared_ptr<IQuestView>& questView,
                                              Ref<IChangeSortingOrder> changeSortingOrder,
                                              Ref<MiniQuestsProgressUI> miniQuestsProgressUI) {
    if (ShowsBattlePassPoints()) {
        return CreatePopup(_withBP_FinishMatchUIPrefab, "_withBP_FinishMatchUIPrefab", questView, changeSortingOrder,
                           miniQuestsProgressUI);
    }
    return CreatePopup(_finishMatchUIPrefab, "_finishMatchUIPrefab", questView, changeSortingOrder,
                       miniQuestsProgressUI);
}

MiniQuestRewardWindowUI* UIFactory::CreateMiniQuestRewardWindowUI(const std::shared_ptr<IQuestView>& questView,
                                                                  Ref<IChangeSortingOrder> changeSortingOrder,
                                                                  Ref<MiniQuestsProgressUI> miniQuestsProgressUI) {
    if (ShowsBattlePassPoints()) {
        return CreatePopup(_withBP_MiniQuestRewardWindowPrefab, "_withBP_MiniQuestRewardWindowPrefab", questView,
                           changeSortingOrder, miniQuestsProgressUI);
    }
    return CreatePopup(_miniQuestRewardWindowPrefab, "_miniQuestRewardWindowPrefab", questView, changeSortingOrder,
                       miniQuestsProgressUI);
}

MiningQuestTutorialWindow* UIFactory::CreateMiningQuestTutorialWindow() {
    return CreatePopup(_miningQuestTutorialWindow, "_miningQuestTutorialWindow");
}

// `Init` must come first, as `AddNewWindow` may show the popup before it returns.
void UIFactory::InitPopupWindow(PopupWindow& popupWindow) {
    popupWindow.Init();
    PopupWindowsController::Instance().AddNewWindow(popupWindow);
}

}  // namespace game
