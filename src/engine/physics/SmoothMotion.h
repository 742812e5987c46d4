#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes an object that is moved in physics steps glide at any display rate. The steps see its true position; the rest
/// of the frame sees it on its way there from where it was a step earlier. A position set outside the steps, or far
/// away inside one, is a teleport and shows at once.
class SmoothMotion : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void NoticeTeleport();
    void BeginStep();
    void EndStep();
    void Show(float fraction);
    void Put(Vec3 position);

    // All are local positions.
    Vec3 _previous;
    Vec3 _current;
    Vec3 _shown;
};

}  // namespace engine
