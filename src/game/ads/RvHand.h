#pragma once

#include "engine/scene/Tween.h"
#include "game/ui/widgets/ActivateView.h"

namespace game {

class CycleScaleUpObject;

/// The hand that starts tapping on a video button when that has been on offer for a moment.
class RvHand : public ActivateView {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;
    void StopTapping();

    Ref<CycleScaleUpObject> _scaleUpObject;
    float _showDelay = 0;  ///< Unscaled seconds.
    Tween _pendingStart;
};

}  // namespace game
