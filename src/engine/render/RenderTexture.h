#pragma once

#include <optional>

#include "engine/render/Sprite.h"

namespace engine {

/// A picture that a camera draws. It is transparent until then, and keeps the last frame when the camera stops.
class RenderTexture final : public Sprite {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const override { return _size; }
    TextureRegion Region() const override;

private:
    IVec2 _size{512, 512};
    mutable std::optional<Texture> _texture;
};

}  // namespace engine
