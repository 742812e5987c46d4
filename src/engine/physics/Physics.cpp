/*
 * Answers casts in two stages, a box search for candidates and then an exact test of each volume,
 * and drives the physics steps. Smoothed objects are put at their true positions before each step
 * and at their displayed ones after the last.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/SmoothMotion.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<CastHit> Physics::RayCast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    for (const CastHit& hit : SphereCast(origin, 0, direction, length, layers)) {
        // A solid that holds the origin is hit at distance 0, so this passes over it.
        if (hit.distance > 0 && !hit.collider->IsTrigger()) return hit;
    }
    return std::nullopt;
}

std::vector<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    const Vec3 unit = Normalised(direction);
    const Vec3 end = origin + unit * length;
    std::vector<CastHit> hits;
    for (const auto& [collider, volume] :
         ColliderSpace::Current().Search(glm::min(origin, end) - radius, glm::max(origin, end) + radius, layers)) {
        if (const std::optional<float> distance = volume.Cast(origin, radius, unit, length)) {
            hits.push_back({collider, volume.ClosestPoint(origin + unit * *distance), *distance});
        }
    }
    // Equal distances keep the order of the search, so a new search order can change the answer.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::uint64_t Physics::Changes(LayerMask layers) {
    return ColliderSpace::Current().Changes(layers);
}

void Physics::RunSteps() {
    // This must come before `BeginStep`, which would overwrite a position set from outside.
    for (SmoothMotion* motion : Roster<SmoothMotion>::All()) motion->NoticeTeleport();
    while (Time::TakePhysicsStep()) {
        for (SmoothMotion* motion : Roster<SmoothMotion>::All()) motion->BeginStep();
        World::Current().RunPhysicsSteps();
        for (Body* body : Roster<Body>::All()) body->Simulate(Time::PhysicsStep);
        Contacts::Current().Update();
        for (SmoothMotion* motion : Roster<SmoothMotion>::All()) motion->EndStep();
    }
    // Runs even when no step was due, so that motion goes on between steps.
    for (SmoothMotion* motion : Roster<SmoothMotion>::All()) motion->Show(Time::PhysicsStepFraction());
}

void Physics::EndFrame() {
    Contacts::Current().EndRemoved();
}

}  // namespace engine
