/*
 * Shows its object only while the map's progress has the type chosen by the subclass, and hands
 * button clicks to that subclass.
 */
#include "game/maps/MapProgressView.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/Button.h"

namespace game {

void MapProgressView::Describe(Fields& fields) {
    fields.Require("_button", _button);
}

void MapProgressView::OnCreate() {
    const auto apply = [this](MapProgressType type) { Owner().SetActive(type == _shownDuring); };
    Listen(_button->Clicked, [this] { OnButtonClick(); });
    Listen(MapProgressManager::OnMapProgressTypeChanged(), apply);
    // The event reports only changes, and the type may have been set before this view existed, so
    // the present one is applied by hand.
    apply(MapProgressManager::CurrentMapProgressType());
}

}  // namespace game
