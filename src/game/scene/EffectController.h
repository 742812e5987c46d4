#pragma once

#include "game/framework/Singleton.h"
#include "game/scene/CustomEffectData.h"

namespace game {

/// Puts effects into the scene. Each operation gives the effect, or null when there is none to show.
class EffectController : public Singleton<EffectController> {
public:
    void Describe(Fields& fields) override;

    /// Without a parent the effect is a root of the scene.
    CustomEffect* Spawn(Template<CustomEffect> customEffect, Object* parent, Vec3 position);

    /// An invalid record is logged as an error.
    CustomEffect* Spawn(const CustomEffectData& data);

    /// Moves an effect that exists, and plays it again.
    CustomEffect* Restart(Ref<CustomEffect> customEffect, Object* parent, Vec3 position);

private:
    Ref<Object> _parent;
};

}  // namespace game
