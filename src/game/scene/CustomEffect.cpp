/*
 * Plays an effect's particles on creation and counts down to the removal of its owner. `Restart`
 * starts the countdown, and `Update` advances it.
 */
#include "game/scene/CustomEffect.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(CustomEffect);

void CustomEffect::Describe(Fields& fields) {
    fields.Add("_effect", _effect);
    fields.Add("IsEndless", IsEndless);
    fields.Add("_lifeTime", _lifeTime);
}

void CustomEffect::Restart() {
    _effect->Play();
    // An endless effect never starts the countdown, so whoever spawned it has to remove it.
    if (!IsEndless) _destroyLogic.Start(_lifeTime);
}

void CustomEffect::OnCreate() {
    if (_effect) {
        Restart();
    } else {
        Log::Error("CustomEffect {} _effect is null", Name());
        // With nothing to play, the object still goes after its lifetime, even if it is marked
        // endless.
        Owner().Destroy(_lifeTime);
    }
}

void CustomEffect::Update(float delta) {
    _destroyLogic.TryUpdateWait(delta, [this] { Owner().Destroy(); });
}

}  // namespace game
