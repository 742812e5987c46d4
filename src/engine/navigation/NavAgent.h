#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/Gait.h"
#include "engine/physics/Collider.h"

namespace engine {

class Walker;

/// Walks its object over the navigation mesh, round walls and other agents, facing the way it goes. While it stands it
/// leaves the rotation alone and is not pushed. It may be used before it is switched on, and walks once it is.
class NavAgent : public Component, public Mover {
public:
    NavAgent();
    ~NavAgent() override;

    void Describe(Fields& fields) override;

    float Speed() const { return _gait.speed; }
    void SetSpeed(float speed) { _gait.speed = speed; }

    float StoppingDistance() const { return _gait.stoppingDistance; }

    /// A lower number is more important: when two that walk meet, the other gives way.
    int AvoidancePriority() const { return _gait.avoidancePriority; }
    void SetAvoidancePriority(int priority) { _gait.avoidancePriority = priority; }

    /// Walks to the reachable point nearest to `destination`. Cheap enough for every frame. Its own position stops it
    /// at once.
    void SetDestination(Vec3 destination);

    /// Whether the way to the last destination is still to be found, which it is by the end of the frame.
    bool IsPathPending() const { return _pathPending; }

    /// The length of the way left; a pending path is found first. It is at most the stopping distance once the agent
    /// has arrived, or has come up against others who have arrived at the same point.
    float RemainingDistance();

    /// Exactly zero while it stands.
    Vec3 Velocity() const;

    /// Jumps to the mesh's point nearest to `position` and forgets its destination. Setting the object's position does
    /// the same by the end of the frame, but keeps the destination.
    void Warp(Vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Brings the walker up to date with the mesh, the object and the destination. Null when there is no mesh.
    Walker* Prepare();
    /// Starts bringing into the cache what a visit will read: `steps` visits ahead, 4 for itself and 2 for its object
    /// and walker, whose addresses it holds.
    void Prefetch(std::size_t steps) const;
    void PlaceWalker(Vec3 position);
    void FollowWalker(float delta);
    void Face(Vec3 heading, float delta);

    Gait _gait;
    float _turnSpeed = 720;  ///< Degrees per second.

    std::optional<Vec3> _destination;
    bool _pathPending = false;
    std::unique_ptr<Walker> _walker;
    Vec3 _meshPoint;      ///< Where the walker was when `_floorPoint` was found.
    Vec3 _floorPoint;     ///< Where the object belongs.
    Vec3 _localPosition;  ///< As this last left it; an object found elsewhere has been teleported.
};

}  // namespace engine
