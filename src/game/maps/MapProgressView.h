#pragma once

#include "engine/scene/Component.h"
#include "game/maps/MapProgressManager.h"

namespace engine {
class Button;
}

namespace game {

/// Something with a button, shown only while the map's progress is of one type.
class MapProgressView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    explicit MapProgressView(MapProgressType shownDuring) : _shownDuring(shownDuring) {}

private:
    void OnCreate() override;
    virtual void OnButtonClick() = 0;

    MapProgressType _shownDuring;
    Ref<Button> _button;
};

}  // namespace game
