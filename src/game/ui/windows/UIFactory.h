#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "game/framework/Singleton.h"

namespace game {

class BattlePassEndSeasonWindow;
class BattlePassSeason;
class ChangeSkinsWindow;
class FakeInterstitialUI;
class FakeRewardedVideoUI;
class FinishMatchUI;
class IChangeSortingOrder;
class IQuestView;
class MiningQuestTutorialWindow;
class MiniQuestRewardWindowUI;
class MiniQuestsProgressUI;
class PopupWindow;
class PremiumButtonUI;
class ProgressRVButton;
class QuestStagesWindow;
class RVButton;
class ShopUI;
class WatchAdsWindow;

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
    bool IsActiveOnlyWatchAdsPopup() const;

    /// A video button that follows a point of the world. It stands on a `canvas` of its own, which the caller destroys
    /// to be rid of it.
    RVButton& CreateAdsButton(Object& followPoint, Ref<Object>& canvas) const;
    PremiumButtonUI& CreatePremiumButton(const Sprite* icon, Action onFree, Action onAds,
                                         std::function<bool()> canShowAdsButton, std::string placement,
                                         std::string itemId) const;
    ProgressRVButton& CreateAdsRewardButton() const;
    RVButton& CreateAdsBuffButton() const;
    RVButton& CreateAdsChestButton() const;
    FakeInterstitialUI* CreateFakeInterstitialWindow() const;
    FakeRewardedVideoUI* CreateFakeRewardedVideoWindow() const;
    QuestStagesWindow* CreateQuestStagesWindow();
    ChangeSkinsWindow* CreateChangeSkinsWindow();
    WatchAdsWindow* CreateWatchAdsWindow();
    /// Null while a shop is open.
    ShopUI* TryCreateShopWindow();
    BattlePassEndSeasonWindow* CreateBattlePassEndSeasonWindow(BattlePassSeason& season);
    /// These two show the points as well, while the battle pass can still gain levels.
    FinishMatchUI* CreateFinishMatchUI(const std::shared_ptr<IQuestView>& questView,
                                       Ref<IChangeSortingOrder> changeSortingOrder,
                                       Ref<MiniQuestsProgressUI> miniQuestsProgressUI);
    MiniQuestRewardWindowUI* CreateMiniQuestRewardWindowUI(const std::shared_ptr<IQuestView>& questView,
                                                           Ref<IChangeSortingOrder> changeSortingOrder,
                                                           Ref<MiniQuestsProgressUI> miniQuestsProgressUI);
    MiningQuestTutorialWindow* CreateMiningQuestTutorialWindow();

    /// Hands a new popup to the controller, which shows it or keeps it waiting.
    void InitPopupWindow(PopupWindow& popupWindow);

private:
    /// `field` names the template in the error.
    template <class T>
    T* CreateWindow(const Template<T>& prefab, std::string_view field, const Ref<Object>& holder) const;
    template <class T>
    T* CreateFakeAdWindow(const Template<T>& prefab, std::string_view field) const;

    /// Any `content` is set before the popup can show.
    template <class T, class... Content>
    T* CreatePopup(const Template<T>& prefab, std::string_view field, const Content&... content);

    Ref<Object> _holderWindows;
    Ref<Object> _fakeAdsWindowsHolder;
    Template<FakeInterstitialUI> _fakeInterstitialWindowPrefab;
    Template<FakeRewardedVideoUI> _fakeRewardedVideoWindowPrefab;
    Template<> _rvButtonPrefab;
    Template<RVButton> _adsBuffButtonPrefab;
    Ref<Object> _parentAdsBuffButton;
    Template<ProgressRVButton> _adsRewardButtonPrefab;
    Ref<Object> _parentAdsRewardButton;
    Template<RVButton> _adsChestButtonPrefab;
    Ref<Object> _parentAdsChestButton;
    Template<PremiumButtonUI> _premiumButtonPrefub;
    Ref<Object> _premiumButtonParent;
    Template<BattlePassEndSeasonWindow> _battlePassEndSeasonWindowPrefab;
    Template<FinishMatchUI> _finishMatchUIPrefab;
    Template<FinishMatchUI> _withBP_FinishMatchUIPrefab;
    Template<MiniQuestRewardWindowUI> _miniQuestRewardWindowPrefab;
    Template<MiniQuestRewardWindowUI> _withBP_MiniQuestRewardWindowPrefab;
    Template<QuestStagesWindow> _questStagesWindowPrefab;
    Template<ChangeSkinsWindow> _changeSkinsWindow;
    Template<ShopUI> _shopWindowPrefab;
    Template<MiningQuestTutorialWindow> _miningQuestTutorialWindow;
    Template<WatchAdsWindow> _watchAdsWindow;
};

}  // namespace game
