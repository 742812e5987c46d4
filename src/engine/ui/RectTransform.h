#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

class Canvas;
class Layout;
class Widget;

/// The axes on which a rectangle takes the size of what it shows.
enum class FitAxes { None, Width, Height, Both };

/// The rectangle of an object in a canvas. The object's position is the rectangle's pivot.
///
/// The object may be moved freely, as any other. When its anchor point moves, because the parent changed size or a
/// layout gave it another place, the object is shifted by just as much.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// A stretched or fitted axis keeps its size.
    void SetSize(Vec2 size);

    /// As fractions of its size, from its lower left corner.
    Vec2 Pivot() const { return _pivot.value_or(_anchor.Middle()); }
    void SetAnchor(const Anchor& anchor);

    /// In the object's own space.
    Rect LocalRect() const;
    Vec3 WorldCentre() const { return Owner().ToWorld({LocalRect().Centre(), 0}); }
    /// In a screen canvas, the upright rectangle of pixels round it.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const;

    /// The object's offset from its anchor point: what content gives as its `position`.
    Vec3 AnchoredPosition() const { return Owner().LocalPosition() - Vec3(_anchorPoint, 0); }
    void SetAnchoredPosition(Vec3 position) { Owner().SetLocalPosition(position + Vec3(_anchorPoint, 0)); }

    /// Lays out now, rather than at the end of the frame, everything in it and the layouts that it is in.
    void LayOut(Include include = Include::Inactive);

    /// The rectangle of the object's parent, if that has one.
    RectTransform* ParentRectangle() const;

    /// The object's widgets in the order written, enabled or not.
    std::span<Widget* const> Widgets() const { return Companions().widgets; }
    bool HasCanvas() const { return Companions().canvas != nullptr; }
    /// Whether the object has a layout, switched on or not.
    bool HasLayout() const { return Companions().layout != nullptr; }

    /// Whether it has a say in where its parent's layout puts things, and is put somewhere by it.
    bool IsInLayout() const { return LayoutAbove() != nullptr; }

    /// `IsInLayout` for a caller that has found the layout of the parent's rectangle (its `OwnLayout`) already, as
    /// one that goes through the children of a rectangle has.
    bool IsPlacedBy(const Layout* layout) const;

protected:
    void OnPlace() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Layout;

    /// The object's other components, sorted out once so that no frame has to search for them.
    struct CompanionList {
        std::size_t componentCount = 0;
        std::vector<Widget*> widgets;
        Layout* layout = nullptr;
        Canvas* canvas = nullptr;
    };

    /// The rectangle of the object's parent, as last found.
    struct Above {
        Ref<const Object> parent;
        std::size_t componentCount = 0;
        RectTransform* rectangle = nullptr;
    };

    const CompanionList& Companions() const;
    Layout* OwnLayout() const;
    Layout* LayoutAbove() const;
    bool Fits(int axis) const;
    void FitToContent();
    /// Tells a canvas on the object that its rectangle changed.
    void Reshaped() const;
    /// Where the anchor puts the pivot, in the parent's space.
    Vec2 AnchorPoint() const;
    void MoveAnchorPoint(Vec2 point);
    void LayOutChildren(Include include);

    Anchor _anchor;
    std::optional<Vec2> _pivot;
    Vec2 _size{100, 100};
    Insets _margin;
    FitAxes _fit = FitAxes::None;
    bool _ignoreLayout = false;

    Vec2 _anchorPoint;  ///< The part of the object's local position that comes from layout.
    bool _placed = false;
    Ref<Object> _placedUnder;
    mutable CompanionList _companions;
    mutable Above _above;
};

}  // namespace engine
