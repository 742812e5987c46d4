#pragma once

#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

/// A bar whose fill eases toward its value.
class AnimatedProgressBar : public ProgressBarUI {
public:
    void Describe(Fields& fields) override;

protected:
    void UpdateFillImage(float value) override;

private:
    void Update(float delta) override;

    float _speed = 0.1f;  ///< The part of the remaining way that it covers per second.
    float _newValue = 0;
    bool _canUpdate = false;
};

}  // namespace game
