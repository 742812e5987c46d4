#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

namespace engine {

/// The light and air of a scene.
struct Atmosphere {
    Vec2 sunAngles{50, 50};  ///< The pitch and yaw of the way the light travels.
    Colour sun{1.0f, 0.97f, 0.8f};
    Colour fill{0.82f, 0.82f, 1.0f};     ///< From above; all that a shadow gets.
    Colour bounce{0.86f, 0.74f, 0.76f};  ///< From below.
    Colour sky{0.62f, 0.86f, 1.0f};      ///< The backdrop, and the colour of the fog.

    Vec3 SunDirection() const { return Euler({sunAngles, 0}) * Axis::Forward; }
};

/// Distances are from the camera, along its forward direction.
struct Fog {
    bool active = false;
    float start = 40;
    float end = 90;
};

/// Gives the world its atmosphere while it runs. Of several, the one that was switched on last counts.
class Lighting final : public Component {
public:
    /// A bright day when none is running.
    static Atmosphere Current();

    /// The fog belongs to no scene: it stays as it is until it is set again.
    static const Fog& GetFog();
    static void SetFog(const Fog& fog);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Atmosphere _atmosphere;
};

}  // namespace engine
