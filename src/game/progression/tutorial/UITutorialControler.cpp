/*
 * Gives access to the card window through a single instance held in a per-launch slot. The first
 * component created fills the slot.
 */
#include "game/progression/tutorial/UITutorialControler.h"

#include "engine/core/Launch.h"
#include "engine/scene/SceneFields.h"
#include "game/progression/tutorial/UITutorialWindow.h"

namespace game {

REGISTER_KIND(UITutorialControler);

namespace {

struct Slot {
    Ref<UITutorialControler> instance;
};

}  // namespace

Ref<UITutorialControler> UITutorialControler::Instance() {
    return PerLaunch<Slot>().instance;
}

void UITutorialControler::Describe(Fields& fields) {
    fields.Require("_uiTutorialWindow", _uiTutorialWindow);
}

void UITutorialControler::OnCreate() {
    if (Instance()) {
        // A later duplicate removes its own object and leaves the slot as it was.
        Owner().Destroy();
    } else {
        PerLaunch<Slot>().instance = this;
    }
}

}  // namespace game
