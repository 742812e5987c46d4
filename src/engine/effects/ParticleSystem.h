#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Particles in the world. The object's scale scales the whole effect.
class ParticleSystem : public Drawable, public ParticleEmitter {
public:
    ParticleSystem() : ParticleEmitter(false) {}

    void Describe(Fields& fields) override;

    std::optional<BoundingSphere> Bounds() const override;
    int SortingOrder() const override { return _sortingOrder; }
    void Draw(const Viewpoint& viewpoint, DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Object& EmitterObject() const override { return Owner(); }
    Mat4 Space() const { return IsLocal() ? Owner().Matrix() : Mat4(1); }

    Colour _colour;  ///< Multiplies the effect's.
    int _sortingOrder = 0;
};

}  // namespace engine
