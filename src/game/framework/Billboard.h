#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Keeps a label in the world facing the same way as the main camera.
class Billboard : public Component {
private:
    void LateUpdate(float delta) override;

    Ref<Camera> _camera;  ///< Found on first use: an arena's labels are created before the map's camera.
};

}  // namespace game
