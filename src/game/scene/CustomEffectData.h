#pragma once

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

class CustomEffect;

/// An effect and the place where it shows. An empty record stands for no effect.
struct CustomEffectData {
    void Describe(Fields& fields);

    /// Whether it has both an effect and a place; `withError` logs which is missing.
    bool Validate(bool withError) const;

    Template<CustomEffect> Effect;
    Ref<Object> SpawnPoint;
    Ref<Object> Parent;  ///< Without one, the effect controller's.
};

}  // namespace game
