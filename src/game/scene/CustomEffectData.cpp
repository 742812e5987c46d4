/*
 * Describes where an effect appears and checks that the record can be spawned. `Parent` is
 * optional and so is not checked.
 */
#include "game/scene/CustomEffectData.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/scene/CustomEffect.h"

namespace game {

void CustomEffectData::Describe(Fields& fields) {
    fields.Add("Effect", Effect);
    fields.Add("SpawnPoint", SpawnPoint);
    fields.Add("Parent", Parent);
}

bool CustomEffectData::Validate(bool withError) const {
    if (Effect && SpawnPoint) return true;
    // Names one part only: if both are missing, the message speaks of the effect.
    if (withError) Log::Error("{} is null", Effect ? "SpawnPoint" : "effect");
    return false;
}

}  // namespace game
