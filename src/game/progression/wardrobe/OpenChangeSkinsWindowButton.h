#pragma once

#include "engine/scene/Component.h"
#include "game/conditions/ConditionSubscriber.h"

namespace game {

/// The HUD's way into the wardrobe, hidden until its condition is met.
class OpenChangeSkinsWindowButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Condition _showCondition;
    Ref<Button> _openButton;
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
