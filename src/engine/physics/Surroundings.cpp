/*
 * Takes a snapshot of the solids round a capsule and works out where the body can stand, walk or
 * be pushed. Solids on movers and the rest are kept apart: both push and block, but only scenery
 * carries the body or makes it escape. Walls are tested against a trunk raised by the step height,
 * and floors by a column under the feet.
 */
#include "engine/physics/Surroundings.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSpace.h"

namespace engine {
namespace {

constexpr float Slack = 0.02f;       ///< An overlap that does not count.
constexpr float FootRadius = 0.1f;   ///< Cracks in the floor up to twice as wide carry a body.
constexpr float LeastRadius = 0.1f;  ///< Even a body scaled to nothing is stopped by walls.
// Serves both as the range gathered and as the limit of the rings, so the places tried lie within
// the snapshot.
constexpr float EscapeRange = 12;

}  // namespace

Surroundings::Surroundings(const Collider& capsule, float travel) : _capsule(capsule) {
    const Volume own = capsule.WorldVolume();
    _feet = {own.centre.x, own.Bottom(), own.centre.z};
    _radius = std::max(own.radius, LeastRadius);
    _height = own.Top() - own.Bottom();

    // Nothing beyond this box is known later, so `travel` must cover how far the body may go.
    const Vec3 reach = own.Reach() + travel + 2 * _radius + StepHeight;
    const LayerMask layers = PhysicsLayers::Current().MetBy(capsule.Layer());
    for (const auto& [collider, volume] :
         ColliderSpace::Current().Search(own.centre - reach, own.centre + reach, layers)) {
        if (collider->IsTrigger() || collider->Owner().IsWithin(capsule.Owner())) continue;
        (collider->IsOnMover() ? _walkers : _scenery).push_back(volume);
    }
}

Volume Surroundings::Trunk(Vec3 feet) const {
    // The line starts at the step height and ends one radius below the top of the head. For a
    // height of 1.8, a radius of 0.3 and a step of 0.4, half of it is 0.55. A body too short for a
    // line gets a ball.
    const float halfLine = std::max(_height - _radius - StepHeight, 0.0f) / 2;
    return Volume::Round(feet + Axis::Up * (StepHeight + halfLine), _radius, halfLine);
}

Surroundings::Overlap Surroundings::OverlapWith(const Volume& solid, Vec3 feet) const {
    const Volume trunk = Trunk(feet);
    const Vec3 nearest = solid.CorePointNearest(trunk);
    const Vec3 away = trunk.CorePointNearest(nearest) - nearest;
    const float depth = _radius + solid.radius - glm::length(away);
    if (depth <= 0) return {};

    // Pushes are level only. Where the nearest points lie above one another there is no direction,
    // so the depth still counts but moves nothing.
    const Vec3 outward = glm::length(Flat(away)) > 1e-3f ? Normalised(Flat(away)) : Vec3();
    // Looks a little inside the solid's edge, so that the column meets its top. A top within step
    // height is a step and not a wall.
    const std::optional<Volume::Span> column = solid.Column(nearest - outward * (FootRadius / 2), Slack);
    if ((column ? column->top : nearest.y) <= feet.y + StepHeight + 1e-4f) return {};
    return {outward, depth};
}

float Surroundings::Deepest(const std::vector<Volume>& solids, Vec3 feet) const {
    float deepest = 0;
    for (const Volume& solid : solids) deepest = std::max(deepest, OverlapWith(solid, feet).depth);
    return deepest;
}

Vec3 Surroundings::PushOut(Vec3 feet) const {
    const auto pushedBy = [this](const std::vector<Volume>& solids, const Vec3 from) {
        Vec3 pushed = from;
        for (const Volume& solid : solids) {
            const Overlap overlap = OverlapWith(solid, pushed);
            // The limit is measured from the start of the pass, so many solids together move the
            // body by half a radius at most.
            pushed = MoveTowards(from, pushed + overlap.outward * overlap.depth, _radius / 2);
        }
        return pushed;
    };
    feet = pushedBy(_walkers, feet);
    // Leaving one solid may push into another, hence the repeats. Scenery comes last, so walkers
    // cannot leave the body in a wall that these passes can clear.
    for (int pass = 0; pass < 4; ++pass) feet = pushedBy(_scenery, feet);
    return feet;
}

Vec3 Surroundings::Free(Vec3 feet) const {
    const Vec3 pushed = PushOut(feet);
    if (Deepest(_scenery, pushed) < _radius / 4) return pushed;
    // Starts again from the original feet, with a wider snapshot, because the failed push may have
    // led deeper.
    return Surroundings(_capsule, EscapeRange).Escape(feet);
}

Vec3 Surroundings::Escape(Vec3 feet) const {
    constexpr int Directions = 16;
    constexpr float RingSpacing = 0.2f;
    // Inner rings come first, so the place found is on the nearest ring that has one.
    for (int ring = 1; static_cast<float>(ring) * RingSpacing <= EscapeRange; ++ring) {
        for (int turn = 0; turn < Directions; ++turn) {
            const Vec3 direction = AngleAxis(360.0f * static_cast<float>(turn) / Directions, Axis::Up) * Axis::Forward;
            const Vec3 place = feet + direction * (static_cast<float>(ring) * RingSpacing);
            if (CanEscapeTo(feet, place)) return place;
        }
    }
    // With no place on any ring, the body rises to the highest top among the solids that hold it,
    // or stays if there is none.
    Vec3 above = feet;
    for (const Volume& solid : _scenery) {
        const std::optional<Volume::Span> column = solid.Column(feet, 0);
        if (column && OverlapWith(solid, feet).depth > 0) above.y = std::max(above.y, column->top);
    }
    return above;
}

bool Surroundings::CanEscapeTo(Vec3 feet, Vec3 place) const {
    if (!Ground(place, _height) || Deepest(_scenery, place) > Slack) return false;
    const Volume trunk = Trunk(feet);
    return std::ranges::none_of(_scenery, [&](const Volume& solid) {
        const Vec3 eye = trunk.CorePointNearest(solid.centre) + Axis::Up * Slack;
        // A solid that the body is deep inside would block every way out, so it is not counted as
        // a wall between.
        const bool holdsIt = OverlapWith(solid, feet).depth > _radius - Slack;
        return !holdsIt && solid.Cast(eye, 0, Normalised(place - feet), glm::distance(feet, place));
    });
}

Vec3 Surroundings::Walk(Vec3 feet, Vec3 walk) const {
    const auto squeeze = [this](Vec3 place) { return std::max(Deepest(_scenery, place), Deepest(_walkers, place)); };
    // Strides are at most half a radius, so that a wall is met before the body is past it. A walk
    // of 1 with radius 0.3 takes 7; a walk of zero takes none.
    const int strides = static_cast<int>(std::ceil(glm::length(walk) / (_radius / 2)));
    for (int stride = 0; stride < strides; ++stride) {
        Vec3 next = PushOut(feet + walk / static_cast<float>(strides));
        // With depth 0 this only lifts the body onto steps and never lowers it.
        next.y = std::max(next.y, Ground(next, 0).value_or(next.y));
        // Two solids that push it into each other leave a gap too narrow to pass.
        if (squeeze(next) > std::max(squeeze(feet), Slack)) break;
        feet = next;
    }
    return feet;
}

std::optional<float> Surroundings::Ground(Vec3 feet, float depth) const {
    std::optional<float> ground;
    for (const Volume& solid : _scenery) {
        const std::optional<Volume::Span> column = solid.isBox ? solid.Column(feet, FootRadius) : std::nullopt;
        if (!column || column->top > feet.y + StepHeight + 1e-4f) continue;
        // Each top found raises the bar, so the highest wins. With feet at 1 and depth 0.5, tops
        // from 0.5 up to a step above 1 count.
        if (column->top >= ground.value_or(feet.y - depth)) ground = column->top;
    }
    return ground;
}

}  // namespace engine
