/*
 * Keeps an object and its walker on the mesh in step. Prepare replaces a stale walker and passes
 * on the gait and any pending destination; FollowWalker then brings the object to where the walker
 * went. The local position remembered in between tells the agent's own moves from a teleport.
 */
#include "engine/navigation/NavAgent.h"

#include <limits>
#include <utility>

#include "engine/core/Prefetch.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Walker.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"

namespace engine {

REGISTER_KIND(NavAgent);

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
    const auto addSize = [&](std::string_view name, float& field) {
        fields.Add(name, field);
        fields.Check(name, field >= 0, "must not be negative");
    };
    addSize("speed", _gait.speed);
    addSize("turnSpeed", _turnSpeed);
    addSize("radius", _gait.radius);
    addSize("stoppingDistance", _gait.stoppingDistance);
    fields.Add("acceleration", _gait.acceleration);
    fields.Check("acceleration", _gait.acceleration > 0, "must be above 0");
    fields.Add("avoidancePriority", _gait.avoidancePriority);
}

void NavAgent::OnEnable() {
    Roster<NavAgent>::Add(*this);
}

void NavAgent::OnDisable() {
    Roster<NavAgent>::Remove(*this);
    // The destination outlives the walker, so an agent switched on again takes up its way.
    _walker.reset();
}

void NavAgent::SetDestination(Vec3 destination) {
    if (!std::isfinite(SqrLength(destination))) return;
    // Repeating the same destination does not ask for a new path, but only tells the walker to
    // insist.
    if (std::exchange(_destination, destination) != destination) {
        _pathPending = true;
    } else if (_walker) {
        _walker->Insist();
    }
}

float NavAgent::RemainingDistance() {
    if (const Walker* walker = Prepare()) return walker->RemainingDistance();
    // Without a walker, a destination is infinitely far, so an agent off the mesh does not pass
    // for one that has arrived.
    return _destination ? std::numeric_limits<float>::infinity() : 0;
}

Vec3 NavAgent::Velocity() const {
    return _walker ? _walker->Velocity() : Vec3();
}

void NavAgent::Warp(Vec3 position) {
    // Must come before PlaceWalker, which marks a path as pending whenever there is a destination.
    _destination.reset();
    Owner().SetPosition(position);
    PlaceWalker(position);
    FollowWalker(0);
}

void NavAgent::PlaceWalker(Vec3 position) {
    NavMesh& mesh = Navigation::Current().Mesh();
    const std::optional<NavMesh::Place> place = mesh.Nearest(position);
    _walker = place ? std::make_unique<Walker>(mesh, *place) : nullptr;
    // A new walker knows no destination, so it has to be given again.
    _pathPending = _destination.has_value();
    _localPosition = Owner().LocalPosition();
    if (!place) return;
    _meshPoint = place->point;
    _floorPoint = mesh.OnFloor(_meshPoint);
}

Walker* NavAgent::Prepare() {
    const int meshVersion = Navigation::Current().Mesh().Version();
    // The local position is compared, so an object carried along by its parent does not count as
    // teleported.
    if (!_walker || _walker->MeshVersion() != meshVersion || Owner().LocalPosition() != _localPosition) {
        PlaceWalker(Position());
    }
    if (!_walker) return nullptr;

    Gait gait = _gait;
    gait.speed = std::max(gait.speed, 0.0f);
    // The radius grows with the object's scale along x: 0.5 at scale 2 becomes 1.
    gait.radius *= glm::length(Owner().Matrix()[0]);
    _walker->SetGait(gait);
    if (std::exchange(_pathPending, false)) _walker->SetDestination(*_destination);
    return _walker.get();
}

void NavAgent::Prefetch(std::size_t steps) const {
    if (steps == 4) {
        PrefetchBytes<true>(this, sizeof(NavAgent));
    } else if (steps == 2) {
        PrefetchBytes<true>(&Owner(), sizeof(Object));
        if (_walker) PrefetchBytes<true>(_walker.get(), sizeof(Walker));
    }
}

void NavAgent::FollowWalker(float delta) {
    if (!_walker) return;
    // The floor is looked up again only when the walker has moved.
    if (std::exchange(_meshPoint, _walker->Position()) != _walker->Position()) {
        _floorPoint = Navigation::Current().Mesh().OnFloor(_meshPoint);
    }
    if (SqrLength(Position() - _floorPoint) > 1e-9f) Owner().SetPosition(_floorPoint);
    // Read back after the move, or the next Prepare would take it for a teleport and replace the
    // walker.
    _localPosition = Owner().LocalPosition();
    if (delta > 0) Face(_walker->Heading(), delta);
}

void NavAgent::Face(Vec3 heading, float delta) {
    // Shuffling in a queue turns it slowly, so that it does not spin on the spot.
    const float pace = Clamp01(2 * glm::length(heading) / _gait.speed);
    if (pace == 0 || _turnSpeed == 0) return;
    const float yaw = Yaw(Owner().Rotation());
    const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(heading.x, heading.z)));
    // Aims at yaw plus the difference, not at the heading's own angle, to turn the short way: from
    // 350 to 10 degrees it moves towards 370.
    Owner().SetRotation(AngleAxis(MoveTowards(yaw, yaw + turn, _turnSpeed * pace * delta), Axis::Up));
}

}  // namespace engine
