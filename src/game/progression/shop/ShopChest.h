#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ShopRewardItemsUI;
class ToolTip;
struct ShopChestData;

/// The shop's free chest as the player sees it. One button opens it, free or for a video.
class ShopChest : public Component {
public:
    void Describe(Fields& fields) override;

    /// Comes before all else. `source` goes to the analytics.
    void Setup(std::string source);
    void UpdateView();

    void TryOpenChest();
    void OpenChest(bool isFree);
    void OpenChestByAds() { OpenChest(/*isFree=*/false); }

    /// The timer is written only while it is visible.
    void SetIsVisible(bool isVisible) { _isVisible = isVisible; }
    bool IsReady() const { return _isReady; }

    Event<> OnChestReady;
    Event<> OnOpenChest;

private:
    void OfferVideo();
    void UpdateProgress(int timeLeft);
    void UpdateVisuals() const;

    Ref<Object> _panelReady;
    Ref<Object> _panelNotReady;
    std::vector<Ref<Object>> _hiddenObjectsAfterViewingAds;
    Ref<Button> _openBtn;
    Ref<Text> _timer;
    Ref<ShopRewardItemsUI> _shopRewardItemsUI;
    Ref<ToolTip> _toolTipAdsNotReady;
    std::string _adsNotReadyText;
    Ref<Object> _startAdsNotReadyPoint;

    bool _isVisible = false;
    bool _isReady = false;
    const ShopChestData* _data = nullptr;
    std::string _source;
};

}  // namespace game
