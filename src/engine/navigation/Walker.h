// Private to this folder, as it shows Detour.
#pragma once

#include <span>

#include "engine/navigation/Gait.h"
#include "engine/navigation/Trail.h"

namespace engine {

/// One agent as the crowd sees it: it either walks its trail, steering round others, or stands.
class Walker {
public:
    Walker(NavMesh& mesh, const NavMesh::Place& start) : _trail(mesh, start), _position(start.point) {}

    int MeshVersion() const { return _trail.MeshVersion(); }
    const Vec3& Position() const { return _position; }
    float Radius() const { return _gait.radius; }
    bool IsStanding() const { return _standing; }

    /// How it really moved in the last stride; zero when it stands.
    const Vec3& Velocity() const { return _velocity; }
    /// How it is trying to move, which pushes from others do not shake.
    const Vec3& Heading() const { return _heading; }

    /// The length of the way left. Once it has arrived, that is never more than its stopping distance.
    float RemainingDistance() const;

    /// `gait.radius` is in the world's units.
    void SetGait(const Gait& gait) { _gait = gait; }
    void SetDestination(Vec3 destination);

    /// The destination was asked for again: if it stands short of it, it goes on unless the way is still taken.
    void Insist() { _insisting = true; }
    bool NeedsNeighbours() const { return !_standing || _insisting; }

    // One stride: all walkers steer, then step, are kept apart, and land.

    void Steer(std::span<const Walker* const> neighbours, float delta);
    void Step(float delta);
    /// Moves the two out of each other. The less important gives way more, and one that stands not at all.
    static void KeepApart(Walker& first, Walker& second, Vec3 anyDirection);
    /// Cuts its own move short of the other's core. Unlike a push this holds when the other has a wall at its back.
    void RefuseToSinkInto(const Walker& other);
    void Land(float delta);

private:
    void Stand();
    void LookAhead();
    float DistanceToStop() const;
    /// The distance that it keeps from the other's centre.
    float SpaceFor(const Walker& other) const;
    /// Its part, from 0 to 1, of the way by which the two must part.
    float ShareOfGivingWay(const Walker& other) const;

    bool SharesGoalWith(const Walker& other) const;
    bool GoesBefore(const Walker& other) const;
    /// Whether it is content to stop beside others who have arrived at its goal.
    bool SettlesAmong(std::span<const Walker* const> neighbours, float delta);
    bool MustWalkRound(const Walker& other, Vec3 direction) const;
    /// The direction nearest to `direction` that passes the neighbours.
    Vec3 FindOpening(Vec3 direction, std::span<const Walker* const> neighbours);
    /// The velocity without the part that would press into the neighbours.
    Vec3 Queue(Vec3 velocity, std::span<const Walker* const> neighbours) const;
    void NoteProgress(float delta);

    Trail _trail;
    Trail::Outlook _outlook;
    Gait _gait;
    Vec3 _position;
    Vec3 _next;  ///< Where this stride would end.
    Vec3 _velocity;
    Vec3 _heading;
    Vec3 _pace;  ///< As much of the heading as those in front leave room for.

    bool _standing = true;
    bool _insisting = false;
    float _stoodFor = 0;  ///< Seconds.
    int _side = 0;        ///< Which way it is going round others: 1 right, -1 left, 0 straight on.
    float _leeway = 0;    ///< How far from a goal that others have taken it is by now content to stop.
    float _stuckFor = 0;  ///< Seconds.
    float _squeeze = 0;   ///< From 0 to 1, how hard it is trying to slip past those that stand.
    /// Last, so that it moves nothing that the crowd reads of each walker's neighbours.
    Trail::Start _start;
};

}  // namespace engine
