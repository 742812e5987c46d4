/*
 * Creates effects from templates, or moves and replays existing ones. The overload that takes a
 * record checks it, fills in the parent and passes the rest to the basic `Spawn`.
 */
#include "game/scene/EffectController.h"

#include "engine/scene/SceneFields.h"
#include "game/scene/CustomEffect.h"

namespace game {

REGISTER_KIND(EffectController);

void EffectController::Describe(Fields& fields) {
    fields.Add("_parent", _parent);
}

CustomEffect* EffectController::Spawn(Template<CustomEffect> customEffect, Object* parent, Vec3 position) {
    if (!customEffect) return nullptr;
    CustomEffect& effect = customEffect.Instantiate(parent);
    effect.Owner().SetPosition(position);
    return &effect;
}

CustomEffect* EffectController::Spawn(const CustomEffectData& data) {
    if (!data.Validate(true)) return nullptr;
    // The record's parent wins over the controller's own; if neither is set, the effect becomes a
    // scene root. `Validate` has already ensured that `SpawnPoint` can be dereferenced.
    return Spawn(data.Effect, (data.Parent ? data.Parent : _parent).Get(), data.SpawnPoint->Position());
}

CustomEffect* EffectController::Restart(Ref<CustomEffect> customEffect, Object* parent, Vec3 position) {
    if (!customEffect) return nullptr;
    customEffect->Owner().SetParent(parent);
    // Set after the parent, so the given position has the last word.
    customEffect->Owner().SetPosition(position);
    customEffect->Restart();
    return customEffect.Get();
}

}  // namespace game
