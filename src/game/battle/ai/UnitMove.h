#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/units/IPositionHolder.h"

namespace game {

class TransformRotator;

/// Base of what moves and turns a unit that thinks for itself.
class UnitMove : public Component, public IPositionHolder {
public:
    void Describe(Fields& fields) override;

    /// `collider` is what attackers measure their reach to. It keeps its size from here on: only the object's
    /// moves tell the searches to look at the unit again.
    virtual void Init(Ref<Collider> collider);

    virtual void Teleport(Vec3 position) { Owner().SetPosition(position); }

    game::TransformRotator& TransformRotator() const { return *_transformRotator; }

    /// Read again only once the object has moved: every unit that looks for an enemy asks this of every other.
    Vec3 GetPosition() const final;
    Vec3 GetForward() const final { return Owner().Forward(); }
    Object& GetTransform() const final { return Owner(); }
    /// Asked several times a frame from the same point: the last answer is kept until the object moves.
    Vec3 GetAttackPosition(Vec3 from) const final;
    /// No point of the collider lies further than this from the position; infinite where that is not known. It is
    /// measured again only once the object is turned into another shape, as moving and turning it keep it.
    float Reach() const;
    void SetPosition(Vec3 position) final { Teleport(position); }

    /// Hands over those whose position may have changed since the last call (some more than once, some since gone),
    /// and the addresses of those that have gone since, so that whoever keeps units by where they stand need look again
    /// only at those. An address may since have been taken by another. False when too many have moved or gone to be
    /// told apart: then everything must be looked at again.
    static bool TakeMoved(std::vector<Ref<UnitMove>>& moved, std::vector<const UnitMove*>& gone);

protected:
    void OnMoved() override;
    void OnDestroy() override;

private:
    Ref<game::TransformRotator> _transformRotator;
    // What those who measure to the unit read, side by side, as few lines of the cache as they fit in.
    Ref<Collider> _collider;
    mutable Vec3 _position;
    mutable bool _isPositionKnown = false;
    bool _isColliderOnObject = false;  ///< Whether the collider is on the object itself, and so moves only with it.
    mutable bool _isAttackPositionKnown = false;
    mutable Vec3 _attackFrom;      ///< Where the last attack position was asked from.
    mutable Vec3 _attackPosition;  ///< What it was.
    mutable float _reach = 0;
    mutable glm::mat3 _reachShape{0};  ///< The object's shape when `_reach` was measured: its axes' lengths and angles.
    mutable bool _isReachKnown = false;
};

}  // namespace game
