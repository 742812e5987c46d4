#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class FlatMesh;
class Sprite;
struct TextureRegion;

/// The way the shown part grows. The two that turn start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle, of which all or a part is shown.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }

    /// The part that is shown, in [0, 1].
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount) { _fill = Clamp01(amount); }

    Vec2 PreferredSize(float width) const override;
    void Draw(const Paint& paint, DrawList& list) const override;

protected:
    void DescribeFill(Fields& fields);

    /// The part of `rect` that a fill along a line shows; all of it for a fill that turns.
    Rect FilledPart(const Rect& rect) const;

    /// Cuts away what a fill that turns does not show.
    void KeepSweptPart(FlatMesh& mesh, Vec2 centre, const Paint& paint) const;

private:
    Rect PictureRect() const;
    void AddSlices(FlatMesh& mesh, const Rect& rect, const TextureRegion& region) const;

    const engine::Sprite* _sprite = nullptr;
    bool _keepAspect = true;
    Insets _slice;  ///< The sprite's edges that do not stretch, in its own units.
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Right;
};

}  // namespace engine
