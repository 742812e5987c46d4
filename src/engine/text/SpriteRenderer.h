#pragma once

#include "engine/text/WorldGraphic.h"

namespace engine {

class Sprite;

/// A picture in the world, centred on its object and as large as its box allows without stretching.
class SpriteRenderer final : public WorldGraphic {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    /// Null shows nothing.
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetColour(Colour colour) { _colour = colour; }

private:
    Rect Area() const override;
    void Paint(DrawList& list, const Mat4& matrix) const override;

    const Sprite* _sprite = nullptr;
    Vec2 _box{1};
    Blend _blend = Blend::Normal;
};

}  // namespace engine
