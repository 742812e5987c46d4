#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The look of a steady beam, with an effect where it strikes. Its textures repeat along it instead of stretching.
class LaserBeam : public Component {
public:
    void Describe(Fields& fields) override;

    void Draw(Vec3 first, Vec3 second);

private:
    Ref<LineRenderer> _laser;
    Ref<Object> _hitEffect;
    float _hitOffset = 0;          ///< How far short of the beam's end the effect sits.
    float _mainTextureLength = 1;  ///< Both are repeats to a unit of length.
    float _noiseTextureLength = 1;
    Vec4 Length{1};  ///< The scale of the main texture, then that of the noise.
};

}  // namespace game
