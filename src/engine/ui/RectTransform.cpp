/*
 * Sizes rectangles and places them by their anchors, from the top of a tree down. A rectangle that
 * a layout places passes a request to lay out up to its parent; any other fits itself to its
 * widgets, moves its anchor point and goes on to its children. `_anchorPoint` is the share of the
 * local position that comes from this, so the rest survives as the object's own offset. Sibling
 * components and the parent's rectangle are cached, and looked up again when a count of components
 * changes.
 */
#include "engine/ui/RectTransform.h"

#include <limits>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_KIND(RectTransform, .keyword = "anchor", .inherited = true);

void RectTransform::Describe(Fields& fields) {
    fields.Add("anchor", _anchor);
    fields.Add("pivot", _pivot);
    fields.Add("size", _size);
    fields.Add("margin", _margin);
    fields.Add("fit", _fit);
    fields.Add("ignoreLayout", _ignoreLayout);
    fields.Check("size", _size.x >= 0 && _size.y >= 0, "must not be negative");
    fields.Check("fit", !(Fits(0) && _anchor.Stretches(0)) && !(Fits(1) && _anchor.Stretches(1)),
                 "an axis that the anchor stretches cannot fit its content");
}

Vec2 RectTransform::Size() const {
    // The parent matters only to a stretched anchor. In one 400 wide, an anchor from 0.25 to 0.75
    // with margins totalling 20 gives 400 * 0.5 - 20 = 180.
    const RectTransform* parent = _anchor.min == _anchor.max ? nullptr : ParentRectangle();
    if (!parent) return _size;
    const Vec2 stretched = glm::max(parent->Size() * (_anchor.max - _anchor.min) - _margin.Total(), 0.0f);
    return {_anchor.Stretches(0) ? stretched.x : _size.x, _anchor.Stretches(1) ? stretched.y : _size.y};
}

void RectTransform::SetSize(Vec2 size) {
    _size = glm::max(size, 0.0f);
    Reshaped();
    LayOut();
}

void RectTransform::SetAnchor(const Anchor& anchor) {
    _anchor = anchor;
    Reshaped();
    LayOut();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of (100, 40) with the pivot (0.5, 0) runs from (-50, 0) to
    // (50, 40).
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

Rect RectTransform::ScreenRect() const {
    return Enclosing(Owner().Matrix(), LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // Tested in the object's own space, as the upright `ScreenRect` of a turned rectangle also
    // covers corners outside it.
    return !ScreenRect().IsEmpty() && LocalRect().Contains(Owner().ToLocal({point, 0}));
}

void RectTransform::LayOut(Include include) {
    // A change here can move the siblings too, so the outermost layout starts the work, which
    // comes back down through `LayOutChildren`.
    if (IsInLayout()) return ParentRectangle()->LayOut(include);
    FitToContent();
    MoveAnchorPoint(AnchorPoint());
    LayOutChildren(include);
}

RectTransform* RectTransform::ParentRectangle() const {
    const Object* parent = Owner().Parent();
    if (!parent) return nullptr;
    // Asked for many times in each layout. Components are only ever added, so the same parent with as many as before
    // has the same rectangle.
    if (_above.parent.Get() != parent || _above.componentCount != parent->Components().size()) {
        _above = {parent, parent->Components().size(), parent->Get<RectTransform>()};
    }
    return _above.rectangle;
}

void RectTransform::OnPlace() {
    if (_placed && _placedUnder == Owner().Parent()) return;
    // An object that changes its parent keeps its local position, unless a layout now decides that.
    if (_placed && !IsInLayout()) _anchorPoint = AnchorPoint();
    // On a first placement `_anchorPoint` is still zero, so the position so far counts as the
    // offset. After a change of parent outside a layout it is already up to date, and nothing is
    // shifted.
    LayOut();
}

void RectTransform::OnEnable() {
    if (_fit != FitAxes::None) Roster<RectTransform>::Add(*this);
}

void RectTransform::OnDisable() {
    if (_fit != FitAxes::None) Roster<RectTransform>::Remove(*this);
}

const RectTransform::CompanionList& RectTransform::Companions() const {
    const std::size_t count = Owner().Components().size();
    // The count starts at 0 and the object has at least this component, so the first call fills
    // the list.
    if (_companions.componentCount != count) {
        _companions = {count, Owner().GetAll<Widget>(), Get<Layout>(), Get<Canvas>()};
    }
    return _companions;
}

Layout* RectTransform::OwnLayout() const {
    Layout* layout = Companions().layout;
    // Tested on every call, because the cached list keeps a layout that is switched off.
    return layout && layout->IsEnabled() ? layout : nullptr;
}

Layout* RectTransform::LayoutAbove() const {
    const RectTransform* parent = ParentRectangle();
    Layout* layout = parent ? parent->OwnLayout() : nullptr;
    return IsPlacedBy(layout) ? layout : nullptr;
}

bool RectTransform::IsPlacedBy(const Layout* layout) const {
    if (!layout || _ignoreLayout || !Owner().IsActiveSelf() || Owner().IsDoomed()) return false;
    return layout->CanPlace(_anchor);
}

bool RectTransform::Fits(int axis) const {
    return _fit == FitAxes::Both || _fit == (axis == 0 ? FitAxes::Width : FitAxes::Height);
}

void RectTransform::FitToContent() {
    if (_fit == FitAxes::None) return;
    // A fitted width is measured without a limit; otherwise the widgets get the present width,
    // which may be a stretched one, to find their height.
    const float width = Fits(0) ? std::numeric_limits<float>::infinity() : Width();
    Vec2 wanted;
    for (const Widget* widget : Widgets()) {
        // The largest on each axis wins: widgets of 80 by 20 and 60 by 30 make 80 by 30.
        if (widget->IsEnabled()) wanted = glm::max(wanted, widget->PreferredSize(width));
    }
    const Vec2 size(Fits(0) ? wanted.x : _size.x, Fits(1) ? wanted.y : _size.y);
    if (size == _size) return;
    _size = size;
    Reshaped();
}

void RectTransform::Reshaped() const {
    if (Canvas* canvas = Companions().canvas) canvas->Unfit();
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRectangle();
    if (!parent) return {};
    const Rect outer = parent->LocalRect();
    // With a parent from 0 to 400, an anchor from 0.5 to 1 and margins of 10, the span is 210 to
    // 390, and a pivot of 0.5 lies at 300.
    const Rect span = _margin.Shrink({outer.min + outer.Size() * _anchor.min, outer.min + outer.Size() * _anchor.max});
    return span.min + span.Size() * Pivot();
}

void RectTransform::MoveAnchorPoint(Vec2 point) {
    // Recorded even when the point stays the same, since `OnPlace` goes by it.
    _placed = true;
    _placedUnder = Owner().Parent();
    if (point == _anchorPoint) return;
    // Read before `_anchorPoint` changes, as it is measured from that. At 130 with an anchor point
    // of 100 the offset is 30, so a move of the anchor point to 150 puts the object at 180.
    const Vec3 offset = AnchoredPosition();
    _anchorPoint = point;
    SetAnchoredPosition(offset);
}

void RectTransform::LayOutChildren(Include include) {
    Layout* layout = OwnLayout();
    // Comes before the loop, so that the children have their places before their own contents are
    // laid out.
    if (layout) layout->Arrange();
    // The children's parent rectangle is the object's first, which is this one unless the object has several.
    const RectTransform* above = Owner().Get<RectTransform>();
    const Layout* placing = above == this ? layout : above->OwnLayout();
    for (const auto& child : Owner().Children()) {
        if (include == Include::Active && !child->IsActiveSelf()) continue;
        RectTransform* rectangle = child->Get<RectTransform>();
        if (!rectangle) continue;
        if (rectangle->IsPlacedBy(placing)) {
            // Already placed by the layout, so only its contents are left. `LayOut` would send the
            // request back up to this rectangle without end.
            rectangle->LayOutChildren(include);
        } else {
            rectangle->LayOut(include);
        }
    }
}

}  // namespace engine
