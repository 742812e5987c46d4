#pragma once

#include "engine/ui/TouchHandler.h"

namespace engine {

enum class ScrollAxes { Vertical, Horizontal, Both };

/// Lets a finger move its content, which glides on when let go and springs back from beyond its ends, on unscaled time.
/// The content's position is all the state there is, so code may set that too.
class ScrollView final : public TouchHandler {
public:
    /// Raised with the normalised position, in each frame in which that has changed.
    Event<Vec2> Scrolled;

    void Describe(Fields& fields) override;
    void Exert(Influence& influence) const override;

    RectTransform& Content() const { return *_content; }
    /// The content's parent.
    RectTransform& Viewport() const;
    bool IsHorizontal() const { return Scrolls(0); }
    bool IsVertical() const { return Scrolls(1); }

    /// (0, 0) shows the lower left of the content and (1, 1) its upper right. Content that fits is at the top left.
    Vec2 NormalisedPosition() const;
    /// Stops any glide.
    void SetNormalisedPosition(Vec2 position);

protected:
    bool TakesOver(Vec2 drag) const override;
    void OnTouchBegin(Vec2 point) override;
    void OnTouchMove(Vec2 point) override;
    void OnDisable() override;

private:
    /// The local positions of the content between which it leaves no gap.
    Rect Travel() const;
    bool Scrolls(int axis) const;
    Vec2 Offset() const { return _content->Owner().LocalPosition(); }
    void MoveTo(Vec2 offset);
    void Stop();
    void Glide(float delta);
    void LateUpdate(float delta) override;

    ScrollAxes _axes = ScrollAxes::Vertical;
    Ref<RectTransform> _content;

    Vec2 _fingerAt;          ///< In the viewport's space.
    Vec2 _dragged;           ///< So far in this frame.
    Vec2 _velocity;          ///< Units a second.
    bool _inMotion = false;  ///< From a touch until the content rests: only then may it be beyond an end.
    std::optional<Vec2> _reported;
};

}  // namespace engine
