#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/hud/BalloonStackView.h"

namespace game {

/// Shows the balloons that the player carries, except in a robot.
class BalloonsBackpackView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Refresh();

    std::vector<BalloonStackViewData> _balloonStacks;
    float _scaleTime = 1;
    std::vector<BalloonStackView> _views;
};

}  // namespace game
