#pragma once

#include "game/framework/Singleton.h"

namespace game {

/// The finger that shows how to use the joystick, until the player first does.
class ShowMoveTutorialUI : public Singleton<ShowMoveTutorialUI> {
public:
    void Describe(Fields& fields) override;

    void HideTutorialFinger();

private:
    Ref<Object> tutorialFinger;
};

}  // namespace game
