#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

class Collider;

/// The highest lip that bodies and navigation agents walk over.
inline constexpr float StepHeight = 0.3f;

/// The solids near a body during one step, and where they let it go. The body is told by the place of its feet. Boxes
/// carry it, and whatever rises more than a step above its feet pushes it sideways.
class Surroundings {
public:
    /// Gathers the solids that `capsule` can meet by travelling that far.
    Surroundings(const Collider& capsule, float travel);

    /// Where the feet are at the start.
    Vec3 Feet() const { return _feet; }

    /// A place near `feet` that is clear of the solids which have moved or appeared there.
    Vec3 Free(Vec3 feet) const;

    /// Where a level walk ends, sliding along what is in the way and climbing what is low enough.
    Vec3 Walk(Vec3 feet, Vec3 walk) const;

    /// The height of the highest ground between a step above the feet and `depth` below them.
    std::optional<float> Ground(Vec3 feet, float depth) const;

private:
    struct Overlap {
        Vec3 outward;  ///< A level unit vector; zero when the body is too far in to tell.
        float depth = 0;
    };

    /// The part of the body that walls stop: its line starts a step above its feet.
    Volume Trunk(Vec3 feet) const;
    Overlap OverlapWith(const Volume& solid, Vec3 feet) const;
    float Deepest(const std::vector<Volume>& solids, Vec3 feet) const;
    /// Moves out of the solids, but never so far at once that it could cross one.
    Vec3 PushOut(Vec3 feet) const;

    /// The nearest clear place that can be reached without crossing another solid, or else the top of what holds it.
    Vec3 Escape(Vec3 feet) const;
    bool CanEscapeTo(Vec3 feet, Vec3 place) const;

    const Collider& _capsule;
    Vec3 _feet;
    float _radius;
    float _height;
    std::vector<Volume> _scenery;
    std::vector<Volume> _walkers;  ///< They push the body too, but give way to scenery.
};

}  // namespace engine
