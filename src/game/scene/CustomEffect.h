#pragma once

#include "engine/scene/Component.h"
#include "game/framework/WaitTimeLogic.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// The root of an effect's template: plays its particles when it is created, and removes itself in the end.
class CustomEffect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays again. The time already counted stays, so its life gets no longer.
    void Restart();

    bool IsEndless = false;

private:
    void OnCreate() override;
    void Update(float delta) override;

    Ref<ParticleEmitter> _effect;
    float _lifeTime = 1;  ///< Scaled seconds.
    WaitTimeLogic _destroyLogic;
};

}  // namespace game
