#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Colour.h"
#include "engine/core/Curve.h"

namespace engine {

class Sprite;

/// A number drawn afresh for each particle. It is written as `[least, most]`, or as one number.
struct RandomRange {
    float Draw() const;

    float least = 0;
    float most = least;
};

/// What a stream of particles looks like and how it moves. Lengths are in the units of the emitting object.
class ParticleEffect : public Asset {
public:
    enum class Shape { Sphere, Dome, Cone, Ring, Box };

    /// Where a particle starts, and the unit direction in which it leaves.
    struct Launch {
        Vec3 position;
        Vec3 direction;
    };

    void Describe(Fields& fields) override;

    Launch DrawLaunch() const;
    Colour DrawColour() const;

    /// The factor on a particle's own colour when `age` of its life, from 0 to 1, has gone.
    Colour ColourAt(float age) const;

    int burst = 0;       ///< Particles at the start of each pass.
    float rate = 0;      ///< Particles a second during it.
    float duration = 1;  ///< Seconds of one pass.
    float delay = 0;     ///< Seconds before the first.
    bool loop = false;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 25;  ///< Of a cone, from its axis to its side.
    Vec3 box{1};

    RandomRange lifetime{0.6f};
    RandomRange speed;
    RandomRange size{0.3f};
    RandomRange rotation;  ///< Degrees.
    RandomRange spin;      ///< Degrees a second.
    float gravity = 0;     ///< Downward acceleration.
    float drag = 0;        ///< The rate, a second, at which speed decays.
    bool local = false;    ///< The particles move with the object.

    const Sprite* sprite = nullptr;  ///< A soft dot without one.
    std::vector<Colour> colours;     ///< Each particle takes one of them.
    std::vector<Colour> colourOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{{0.5f, 1}, {1, 0}}, false};
    bool additive = false;
    float stretch = 0;  ///< Seconds of travel by which a particle is drawn out along its way.
    bool flat = false;  ///< It lies level instead of facing the camera.
};

}  // namespace engine
