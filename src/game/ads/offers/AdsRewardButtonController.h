#pragma once

#include <string>
#include <vector>

#include "game/ads/AdsButtonLogic.h"
#include "game/ads/offers/AdsRewardButtonData.h"
#include "game/framework/Singleton.h"
#include "game/framework/WaitTimeLogic.h"
#include "game/framework/WeightData.h"

namespace game {

class ProgressRVButton;

/// The button in the HUD that now and then offers a reward for a video. Times are scaled seconds.
class AdsRewardButtonController : public Singleton<AdsRewardButtonController> {
public:
    void Describe(Fields& fields) override;

    void Init();

private:
    void Update(float delta) override;

    bool CanShowButton() const;
    bool CanStartOffer() const;
    void OfferRandomReward();
    void ForceOffer(const AdsRewardButtonData& data);

    /// False when the entry gives nothing.
    bool TryStartOffer(const AdsRewardButtonData& data, const std::string& source);

    /// Pays even if the offer has ended or changed while the video played.
    static void OnAdsView(Ref<AdsRewardButtonController> controller, const Reward& reward);

    float _lifeTimeButton = 60;
    float _cooldown = 10;  ///< Between offers, and before the first.
    std::string _adsPlacement = "reward_button";
    std::string _adsSource = "reward_button";
    std::string _forceAdsSource = "force_reward_button";
    Condition _activeCondition;
    std::vector<WeightData<AdsRewardButtonData>> _rewards;
    std::vector<AdsRewardButtonData> _forceAdsRewardButtonDatas;  ///< Each is offered when its condition becomes met.
    float _notFindRandomRewardCooldown = 1;

    ConditionSubscriber _conditionSubscriber;
    AdsButtonLogic _adsButtonLogic;
    WaitTimeLogic _activeTimeLogic;
    WaitTimeLogic _cooldownLogic;
    Ref<ProgressRVButton> _adsButton;
    Reward _currentReward;
};

}  // namespace game
