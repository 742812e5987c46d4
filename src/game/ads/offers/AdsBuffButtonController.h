#pragma once

#include <string>

#include "game/ads/AdsButtonLogic.h"
#include "game/framework/Singleton.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

struct AdsBuffButtonData;
struct AdsBuffButtonDatas;
struct BuffAsset;

/// Offers one of the quest's buffs for a video, to a player who has died.
class AdsBuffButtonController : public Singleton<AdsBuffButtonController> {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// An offer that is showing keeps its buff, and gets its whole time again.
    void ShowButton();

private:
    void Update(float delta) override;

    const AdsBuffButtonData* DrawBuff() const;
    void SetContent(const AdsBuffButtonData& data);
    bool CanShowButton() const;
    void OnBuffAdded();

    /// Pays even if the offer has ended or changed while the video played.
    static void OnAdsView(Ref<AdsBuffButtonController> controller, const BuffAsset& buff);

    float _lifeTimeButton = 60;
    float _cooldown = 1;
    std::string _source = "buff_button";

    const AdsBuffButtonDatas* _datas = nullptr;
    const BuffAsset* _currentBuff = nullptr;
    bool _isBuffReady = false;
    Ref<Object> _currentBuffView;
    AdsButtonLogic _adsButtonLogic;
    WaitTimeLogic _waitTimeLogic;
    WaitTimeLogic _cooldownLogic;
};

}  // namespace game
