#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Collider;

struct CastHit {
    Collider* collider;
    Vec3 point;      ///< On the collider.
    float distance;  ///< How far the ray or the sphere travelled.
};

/// Questions about the colliders that are switched on, as they stand at the time of asking, and the physics steps.
class Physics {
public:
    /// The first solid that the ray enters. It passes through triggers, and out of whatever it starts in.
    static std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {});

    /// Every solid and trigger that the sphere touches on its way, nearest first. Those that it touches from the start
    /// are at distance 0, so a length of 0 asks what is within the radius.
    static std::vector<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                           LayerMask layers = {});

    /// A count that goes up whenever a collider on those layers comes, goes, moves, changes size or layer, or might be
    /// found in another order. While it stands, the same question on those layers gets the same answer as before.
    static std::uint64_t Changes(LayerMask layers = {});

    // For the application.

    /// Runs the steps that are due: in each the components' hooks, then the bodies, then the contacts.
    static void RunSteps();

    /// Sends the exits of the colliders switched off since the last step, which may be long ago while time stands.
    static void EndFrame();
};

}  // namespace engine
