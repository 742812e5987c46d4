#pragma once

#include <cstdint>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

namespace engine {

/// Marks a component that walks its object about. The solids on and under that object are not scenery.
class Mover {
public:
    virtual ~Mover() = default;
};

/// A solid, which stops bodies and shapes the navigation mesh, or a trigger, which reports what touches it. Its sizes
/// are in its object's own space.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _trigger; }
    PhysicsLayer Layer() const { return _layer; }
    /// Its contacts with the layers that the new one does not meet end at the next step, as if it had moved away.
    void SetLayer(PhysicsLayer layer);

    bool IsOnMover() const { return Owner().GetInParents<Mover>() != nullptr; }

    /// Whether it is a solid that stays where its scene put it.
    bool IsFixedSolid() const { return _fixed && !_trigger && !IsOnMover(); }

    /// Where it is now, switched on or not.
    virtual Volume WorldVolume() const = 0;

    /// Its point nearest to `point`, which is `point` itself when that is inside. It need not be switched on.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 WorldCentre() const { return Owner().ToWorld(_centre); }
    /// How much each of the object's axes is stretched in the world.
    Vec3 Stretch() const;

private:
    Vec3 _centre;
    PhysicsLayer _layer;
    bool _trigger = false;
    bool _fixed = true;
    std::uint32_t _slot = 0;  ///< Its number in the `ColliderSpace`, while it runs.
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
};

/// Stays upright however its object is turned.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// From tip to tip.
    float Height() const { return _height; }

private:
    float _radius = 0.5f;
    float _height = 2;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    Vec3 Size() const { return _size; }

private:
    Vec3 _size{1};
};

}  // namespace engine
