#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Keeps its object unturned, whatever its parent does.
class IgnoreRotation : public Component {
private:
    void LateUpdate(float delta) override;
};

}  // namespace game
