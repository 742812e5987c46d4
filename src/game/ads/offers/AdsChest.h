#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdsButtonLogic.h"
#include "game/economy/inventory/ItemInstance.h"

namespace game {

class ScaleUpObject;

/// A chest in the base whose items a video pays for. It has a button over it and another in the HUD.
class AdsChest : public Component {
public:
    void Describe(Fields& fields) override;

    /// `placement` is also the item id of its videos.
    void Init(const std::string& placement);

    void SetContent(const ItemInstance& reward, const Sprite* sprite);
    void Show();
    void Hide(bool withAnimation);

    /// Whether it offers a reward.
    bool IsBusy() const { return _isBusy; }

private:
    void Update(float delta) override;

    /// Pays even if the chest has hidden or gone while the video played.
    static void OnAdsView(Ref<AdsChest> chest, const ItemInstance& reward);

    Ref<ScaleUpObject> _scaleUpObject;
    Ref<Object> _adsButtonDummy;
    Ref<PlayerChecker> _playerChecker;
    std::string _uiAdsSource = "ui_source";

    AdsButtonLogic _spaceAdsButtonLogic;
    AdsButtonLogic _uiAdsButtonLogic;
    bool _isBusy = false;
};

}  // namespace game
