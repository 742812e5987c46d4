#include "engine/navigation/Walker.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/navigation/Crowd.h"

namespace engine {
namespace {

constexpr float Arrived = 0.01f;
constexpr float SameGoal = 0.25f;
constexpr float WidestTurn = Pi * 0.75f;
constexpr float TightestSqueeze = 0.3f;  ///< The part of its space that a walker gives up to slip through a gap.
constexpr float Patience = 0.6f;         ///< Seconds of being stuck before it tries the other way round.

/// The directions that a neighbour takes up, in radians to the right of the one wanted.
struct Arc {
    float middle;
    float halfWidth;
};

Vec3 RightOf(Vec3 direction) {
    return {direction.z, 0, -direction.x};
}

Vec3 Turned(Vec3 direction, float radians) {
    return direction * std::cos(radians) + RightOf(direction) * std::sin(radians);
}

/// How far to turn to that side to clear every arc.
float TurnToClear(std::span<const Arc> arcs, int side) {
    float turn = 0;
    for (bool blocked = true; blocked && turn <= WidestTurn;) {
        blocked = false;
        for (const Arc& arc : arcs) {
            const float middle = arc.middle * static_cast<float>(side);
            if (turn <= middle - arc.halfWidth || turn >= middle + arc.halfWidth) continue;
            turn = middle + arc.halfWidth;
            blocked = true;
        }
    }
    return turn;
}

}  // namespace

float Walker::DistanceToStop() const {
    // It stands anywhere within `Arrived` of where it aims, so one that is to stop short aims that much inside the
    // distance: whoever measures it then finds it no farther off than it was told.
    return _outlook.length - std::max(_gait.stoppingDistance - Arrived, 0.0f);
}

float Walker::RemainingDistance() const {
    return _standing ? std::min(_outlook.length, _gait.stoppingDistance) : _outlook.length;
}

void Walker::SetDestination(Vec3 destination) {
    const Vec3 oldGoal = _trail.Goal();
    _trail.LeadTo(destination);
    _leeway = std::max(_leeway - glm::distance(oldGoal, _trail.Goal()), 0.0f);
    _standing = false;
    LookAhead();
}

void Walker::LookAhead() {
    _outlook = _trail.LookAhead(_start);
    if (DistanceToStop() <= Arrived) Stand();
}

void Walker::Stand() {
    _standing = true;
    _velocity = _heading = {};
    _side = 0;
    _stuckFor = _squeeze = 0;
}

float Walker::SpaceFor(const Walker& other) const {
    const float space = Radius() + other.Radius();
    if (_standing == other._standing) return _standing ? space * 0.9f : space;
    return space * (1 - TightestSqueeze * std::max(_squeeze, other._squeeze));
}

bool Walker::SharesGoalWith(const Walker& other) const {
    return SqrLength(other._trail.Goal() - _trail.Goal()) < SameGoal * SameGoal;
}

bool Walker::GoesBefore(const Walker& other) const {
    // Of those bound for one point the nearest goes first, or they would hold each other off it for ever.
    if (SharesGoalWith(other)) return _outlook.length < other._outlook.length;
    return _gait.avoidancePriority < other._gait.avoidancePriority;
}

bool Walker::SettlesAmong(std::span<const Walker* const> neighbours, float delta) {
    constexpr float Resignation = 1;  ///< Units per second.
    const Vec3 goal = _trail.Goal();
    bool isTaken = false;
    bool isUpAgainst = false;
    for (const Walker* other : neighbours) {
        if (!other->_standing || !SharesGoalWith(*other)) continue;
        isTaken = true;
        isUpAgainst |= glm::distance(_position, other->_position) < 1.15f * (Radius() + other->Radius()) &&
                       SqrLength(other->_position - goal) < SqrLength(_position - goal);
    }
    // It looks for a nearer place before it makes do, so that they gather in a round and not in a queue.
    if (isTaken && !_standing) _leeway += Resignation * delta;
    return isUpAgainst && _outlook.length <= _gait.stoppingDistance + 2 * Radius() + _leeway;
}

bool Walker::MustWalkRound(const Walker& other, Vec3 direction) const {
    const bool gives =
        other._standing || (!GoesBefore(other) && !SharesGoalWith(other) && glm::dot(other._heading, direction) <= 0);
    if (!gives) return false;
    const bool isTheGoal = glm::length(Flat(other._position - _trail.Goal())) < other.Radius() + Radius() / 2;
    return !isTheGoal && glm::distance(_position, other._position) - SpaceFor(other) < DistanceToStop();
}

Vec3 Walker::FindOpening(Vec3 direction, std::span<const Walker* const> neighbours) {
    std::array<Arc, Crowd::MostNeighbours> room;
    std::size_t count = 0;
    for (const Walker* other : neighbours) {
        if (!MustWalkRound(*other, direction)) continue;
        const Vec3 offset = Flat(other->_position - _position);
        room[count++] = {std::atan2(glm::dot(offset, RightOf(direction)), glm::dot(offset, direction)),
                         std::asin(Clamp01(SpaceFor(*other) / std::max(glm::length(offset), Arrived)))};
    }
    const std::span<const Arc> arcs(room.data(), count);
    const float right = TurnToClear(arcs, 1);
    const float left = TurnToClear(arcs, -1);
    if (right == 0 || std::min(right, left) > WidestTurn) {
        _side = 0;
        return direction;
    }

    // It keeps to the side that it has chosen, or it would dither in front of every wide obstacle.
    if (_side == 0 || (_side > 0 ? right : left) > WidestTurn) {
        const auto cost = [&](float turn) {
            const bool isOpen = _trail.IsClear(Turned(direction, turn) * (Crowd::Sight + Radius()));
            return std::abs(turn) > WidestTurn ? 2 * Pi : std::abs(turn) + (isOpen ? 0 : Pi / 2);
        };
        _side = cost(right) <= cost(-left) ? 1 : -1;
    }
    return Turned(direction, _side > 0 ? right : -left);
}

Vec3 Walker::Queue(Vec3 velocity, std::span<const Walker* const> neighbours) const {
    constexpr float Give = 0.15f;  ///< The part of its space that may be lost before it stops pressing on.
    for (const Walker* other : neighbours | std::views::reverse) {
        const Vec3 offset = Flat(other->_position - _position);
        const float pressure = Clamp01((1 - glm::length(offset) / SpaceFor(*other)) / Give);
        if (pressure == 0 || (!other->_standing && SharesGoalWith(*other) && GoesBefore(*other))) continue;
        const Vec3 towards = Normalised(offset);
        const float closing = glm::dot(velocity, towards) - std::max(glm::dot(other->_velocity, towards), 0.0f);
        if (closing > 0) velocity -= towards * (closing * pressure);
    }
    return velocity;
}

void Walker::Steer(std::span<const Walker* const> neighbours, float delta) {
    if (!NeedsNeighbours()) return;
    _insisting = false;
    if (DistanceToStop() <= Arrived || SettlesAmong(neighbours, delta)) {
        Stand();
        return;
    }
    _standing = false;
    const float speed = std::min(_gait.speed, std::sqrt(2 * _gait.acceleration * DistanceToStop()));
    const Vec3 wanted = FindOpening(Normalised(_outlook.toCorner), neighbours) * speed;
    _heading = MoveTowards(_heading, wanted, _gait.acceleration * delta);
    _pace = Queue(_heading, neighbours);
}

void Walker::Step(float delta) {
    _next = _position;
    if (_standing) return;
    // The last step goes straight to the stop, so that it neither overshoots nor circles.
    const bool isLast = glm::length(_pace) * delta >= DistanceToStop();
    _next += isLast ? Normalised(_outlook.toCorner) * DistanceToStop() : _pace * delta;
}

float Walker::ShareOfGivingWay(const Walker& other) const {
    if (_standing != other._standing) return _standing ? 0 : 1;
    if (_standing && _stoodFor != other._stoodFor) return _stoodFor > other._stoodFor ? 0 : 1;
    if (GoesBefore(other)) return 0.2f;
    return other.GoesBefore(*this) ? 0.8f : 0.5f;
}

void Walker::KeepApart(Walker& first, Walker& second, Vec3 anyDirection) {
    const Vec3 offset = Flat(first._next - second._next);
    const float space = first.SpaceFor(second);
    if (SqrLength(offset) >= space * space) return;
    const float distance = glm::length(offset);
    const Vec3 apart = (distance > 1e-4f ? offset / distance : anyDirection) * (space - distance);
    const float share = first.ShareOfGivingWay(second);
    first._next += apart * share;
    second._next -= apart * (1 - share);
}

void Walker::RefuseToSinkInto(const Walker& other) {
    if (_standing) return;
    const Vec3 offset = Flat(other._position - _position);
    const float distance = glm::length(offset);
    if (distance == 0) return;
    const float room = std::max(distance - (Radius() + other.Radius()) * (1 - TightestSqueeze), 0.0f);
    const Vec3 towards = offset / distance;
    const float excess = glm::dot(_next - _position, towards) - (other._standing ? room : room / 2);
    if (excess > 0) _next -= towards * excess;
}

void Walker::Land(float delta) {
    constexpr float SlowestPush = 3;
    _stoodFor = _standing ? _stoodFor + delta : 0;
    if (_standing && SqrLength(_next - _position) < 1e-6f) return;

    const float fastest = std::max({_gait.speed, glm::length(_heading), SlowestPush});
    const Vec3 from = _position;
    _trail.MoveTo(MoveTowards(from, _next, fastest * delta));
    _position = _trail.Position();
    if (!_standing) {
        _velocity = Flat(_position - from) / delta;
        NoteProgress(delta);
    }
    LookAhead();
}

void Walker::NoteProgress(float delta) {
    const float slow = _gait.speed / 4;
    const bool isHeldUp = glm::dot(_velocity, Normalised(_outlook.toCorner)) < slow;
    _squeeze = Clamp01(_squeeze + (isHeldUp ? 2 * delta : -delta));
    _stuckFor = _squeeze == 1 && glm::length(_velocity) < slow ? _stuckFor + delta : 0;
    if (_stuckFor < Patience) return;
    _side = -_side;
    _stuckFor = 0;
}

}  // namespace engine
