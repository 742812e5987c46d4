#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Particles in a canvas, about the object's pivot and in its units. They move with it, and by default run on while
/// the game is paused.
class UIParticleSystem : public Graphic, public ParticleEmitter {
public:
    UIParticleSystem() : ParticleEmitter(true) {}

    void Describe(Fields& fields) override;
    void Draw(const Paint& paint, DrawList& list) const override;

protected:
    void OnEnable() override { JoinFrames(); }
    void OnDisable() override { LeaveFrames(); }

private:
    Object& EmitterObject() const override { return Owner(); }
    bool IsLocal() const override { return true; }
};

}  // namespace engine
