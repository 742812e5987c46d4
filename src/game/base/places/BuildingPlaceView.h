#pragma once

#include "engine/scene/Component.h"
#include "game/framework/IGetProgress.h"
#include "game/framework/Prelude.h"

namespace game {

class ProgressBarUI;
class ScaleUpObject;
struct ItemAsset;

/// The face of a price pad: what is sold, what is left to pay, and how much has been paid.
class BuildingPlaceView : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IGetProgress> buildingProgress, const Sprite* icon, const ItemAsset& costItemAsset, double leftCount);
    void UpdateView(double leftCount);

    game::ScaleUpObject& ScaleUpObject() const { return *_scaleUpObject; }

private:
    Ref<ProgressBarUI> _progressBar;
    Ref<Image> _icon;
    Ref<Label> _priceText;
    Ref<game::ScaleUpObject> _scaleUpObject;

    Ref<IGetProgress> _buildingProgress;
    const ItemAsset* _costItemAsset = nullptr;
};

}  // namespace game
