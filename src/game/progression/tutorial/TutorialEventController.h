#pragma once

#include "engine/core/Event.h"
#include "engine/core/Launch.h"
#include "game/framework/Prelude.h"

namespace game {

/// Asks the tutorial to look again for a sequence that can start.
class TutorialEventController {
public:
    static Event<>& OnTutorialEvent() { return PerLaunch<Events>().tutorialEvent; }
    static void NotifyOnTutorialEvent() { OnTutorialEvent().Raise(); }

private:
    struct Events {
        Event<> tutorialEvent;
    };
};

}  // namespace game
