#pragma once

#include <memory>

#include "game/ads/AdsButtonLogic.h"
#include "game/framework/WaitTimeLogic.h"
#include "game/progression/quests/MiniQuestRewardWindowData.h"

namespace game {

class IChangeSortingOrder;
class IQuestView;
class MiniQuestsProgressUI;

/// Offers a quest's earliest open reward in a window, plainly or multiplied after a video. Its two kinds differ in how
/// the buttons appear. Hold it by `shared_ptr`, so that a video that outlasts it can tell.
class MiniQuestRewardLogic : public std::enable_shared_from_this<MiniQuestRewardLogic> {
public:
    virtual ~MiniQuestRewardLogic() = default;

    /// Later calls do nothing. Each callback runs after its claim.
    void Init(const MiniQuestRewardWindowData& data, Action onGeneralButtonClicked, Action onRewardVideoComplete);
    bool IsInit() const { return _isInit; }

    void SetContent(std::shared_ptr<IQuestView> questView, Ref<IChangeSortingOrder> changeSortingOrder,
                    Ref<MiniQuestsProgressUI> progress);

    /// The window has opened.
    virtual void OnShow();

    /// Its content is due.
    virtual void ShowWindow();

    /// `delta` is unscaled.
    virtual void DoUpdate(float delta);
    virtual void Clear();
    virtual bool CanShowAdsButton() const { return _canShowAdsButton; }

protected:
    /// Steps a countdown at whose end the plain button shows.
    void UpdateGeneralButton(WaitTimeLogic& countdown, float delta) const;

    MiniQuestRewardWindowData _data;

private:
    void OnRewardVideoComplete();
    void OnGeneralButtonClicked();

    std::shared_ptr<IQuestView> _questView;
    AdsButtonLogic _adsButtonLogic;
    Action _onGeneralButtonClicked;
    Action _onRewardVideoComplete;
    bool _canShowAdsButton = false;
    bool _isInit = false;
    WaitTimeLogic _startShowWindowLogic;
    Ref<IChangeSortingOrder> _changeSortingOrder;
    Ref<MiniQuestsProgressUI> _miniQuestsProgress;
    Subscription _generalClicks;
};

/// The video button shows for a while, and only when it has gone does the plain one come.
class HideAdsButton_MiniQuestRewardLogic : public MiniQuestRewardLogic {
public:
    void ShowWindow() override;
    void DoUpdate(float delta) override;
    void Clear() override;
    bool CanShowAdsButton() const override { return MiniQuestRewardLogic::CanShowAdsButton() && _currentAdsTime > 0; }

private:
    void UpdateAdsTime(float delta);

    float _currentAdsTime = 0;  ///< Seconds left.
    WaitTimeLogic _showGeneralButtonLogic;
};

/// Each button comes after a delay of its own, and stays.
class NotHideAdsButton_MiniQuestRewardLogic : public MiniQuestRewardLogic {
public:
    void ShowWindow() override;
    void DoUpdate(float delta) override;
    void Clear() override;
    bool CanShowAdsButton() const override { return MiniQuestRewardLogic::CanShowAdsButton() && _canShowAdsButton; }

private:
    WaitTimeLogic _showAdsButtonLogic;
    WaitTimeLogic _showGeneralButtonLogic;
    bool _canShowAdsButton = false;
};

}  // namespace game
