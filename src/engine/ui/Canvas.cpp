#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/input/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

const Vec2 ReferenceSize{1080, 1920};

/// What the fitting of the screen canvases remembers from frame to frame.
struct Fitting {
    Vec2 screen{-1};  ///< The size of the screen at the last fitting of them all.
    std::vector<Ref<Canvas>> unfitted;
};

void ExertAll(const RectTransform& rectangle, Influence& influence) {
    for (const Widget* widget : rectangle.Widgets()) {
        if (widget->IsRunning()) widget->Exert(influence);
    }
}

/// Calls `visit(rectangle, influence)` on the active rectangles of one canvas, in painting order. Where it returns
/// false, the children are passed over.
template <class Visit>
void Walk(const Object& object, const Object& top, Influence influence, const Visit& visit) {
    if (const RectTransform* rectangle = object.Get<RectTransform>()) {
        if (rectangle->HasCanvas() && &object != &top) return;
        ExertAll(*rectangle, influence);
        if (!visit(*rectangle, influence)) return;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Walk(*child, top, influence, visit);
    }
}

/// `screen` is given on the screen only: nothing is clipped in the world.
void PaintTree(const Object& top, const Influence& inherited, float pixel, const std::optional<Rect>& screen,
               DrawList& list) {
    Walk(top, top, inherited, [&](const RectTransform& rectangle, const Influence& influence) {
        if (influence.tint.a <= 0) return false;
        if (rectangle.Widgets().empty()) return true;
        Paint paint{influence.Zoomed(rectangle.Owner().Matrix()), influence.tint, pixel, screen};
        if (screen) {
            if (influence.clip) paint.visible = screen->Intersection(*influence.clip);
            if (paint.visible->IsEmpty()) return false;
            list.SetClip(influence.clip);
        }
        for (const Widget* widget : rectangle.Widgets()) {
            if (widget->IsRunning()) Guarded(widget, [&] { widget->Draw(paint, list); });
        }
        return true;
    });
}

bool Blocks(const RectTransform& rectangle, Vec2 point) {
    const auto blocks = [](const Widget* widget) { return widget->IsRunning() && widget->BlocksTouches(); };
    return std::ranges::any_of(rectangle.Widgets(), blocks) && rectangle.ContainsScreenPoint(point) &&
           !rectangle.Owner().IsDoomed();
}

}  // namespace

REGISTER_KIND(Canvas, .keyword = "canvas", .needs = "RectTransform");

std::vector<const Canvas*> Canvas::OnScreen() {
    const std::span<Canvas* const> all = Roster<Canvas>::All();
    std::vector<const Canvas*> sorted(all.begin(), all.end());
    std::ranges::stable_sort(sorted, {}, &Canvas::_sortingOrder);
    return sorted;
}

Object* Canvas::TopmostAt(Vec2 point) {
    Object* topmost = nullptr;
    const auto test = [&](const RectTransform& rectangle, const Influence& influence) {
        if (!influence.blocksTouches || (influence.clip && !influence.clip->Contains(point))) return false;
        if (Blocks(rectangle, point)) topmost = &rectangle.Owner();
        return true;
    };
    const std::vector<const Canvas*> canvases = OnScreen();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        Walk(canvas->Owner(), canvas->Owner(), canvas->Inherited(), test);
        if (topmost) break;
    }
    return topmost;
}

Influence Canvas::InfluenceOn(const Object& object) {
    Influence influence = object.Parent() ? InfluenceOn(*object.Parent()) : Influence{};
    if (const RectTransform* rectangle = object.Get<RectTransform>()) ExertAll(*rectangle, influence);
    return influence;
}

void Canvas::Describe(Fields& fields) {
    fields.Add("canvas", _space);
    fields.Add("sortingOrder", _sortingOrder);
    fields.Add("onTop", _onTop);
}

void Canvas::FitAllToScreen() {
    Fitting& fitting = PerLaunch<Fitting>();
    // Taken out first, as a fitting may move another canvas.
    const std::vector<Ref<Canvas>> unfitted = std::exchange(fitting.unfitted, {});
    for (const Ref<Canvas>& canvas : unfitted) {
        if (canvas) canvas->_unfitted = false;
    }
    if (const Vec2 screen = Screen::Size(); screen != fitting.screen) {
        fitting.screen = screen;
        for (Canvas* canvas : Roster<Canvas>::All()) canvas->FitToScreen();
        return;
    }
    for (const Ref<Canvas>& canvas : unfitted) {
        if (canvas && canvas->IsRunning()) canvas->FitToScreen();
    }
}

void Canvas::FitToScreen() {
    if (!_coversScreen) return;
    _fitting = true;
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(Vec3(scale));
    if (_rectangle->Size() != screen / scale) _rectangle->SetSize(screen / scale);
    const Vec3 position(screen * _rectangle->Pivot(), 0);
    if (Position() != position) Owner().SetPosition(position);
    // Brings the matrix up to date, so that the next move of the object or of one above it is told.
    Owner().Matrix();
    _fitting = false;
    // A rectangle that may stretch with one round it is fitted every frame, as nothing tells it when that one changes.
    if (_rectangle->ParentRectangle()) Unfit();
}

void Canvas::Unfit() {
    if (!_coversScreen || _fitting || _unfitted) return;
    _unfitted = true;
    PerLaunch<Fitting>().unfitted.emplace_back(this);
}

void Canvas::DrawOnScreen(DrawList& list) const {
    PaintTree(Owner(), Inherited(), 1, Rect{{}, Screen::Size()}, list);
}

std::optional<BoundingSphere> Canvas::Bounds() const {
    // Twice the rectangle's own radius, to allow for what pops or sticks out of it.
    const Vec2 size = _rectangle->Size() * Vec2(Owner().WorldScale());
    return BoundingSphere{_rectangle->WorldCentre(), glm::length(size)};
}

void Canvas::Draw(const Viewpoint& viewpoint, DrawList& list) const {
    // Near enough for smoothing edges: the view is about as tall as it is far.
    const float pixel = glm::distance(viewpoint.position, Position()) / static_cast<float>(Screen::Size().y);
    list.SetDepthTest(!_onTop);
    PaintTree(Owner(), Inherited(), pixel, {}, list);
    list.SetDepthTest(true);
}

void Canvas::OnPlace() {
    _rectangle = Get<RectTransform>();
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    if (outer) _space = outer->_space;
    _coversScreen = _rectangle && !outer && _space == CanvasSpace::Screen;
    if (_coversScreen) WatchMoves();
    FitToScreen();
}

void Canvas::OnEnable() {
    if (_space == CanvasSpace::World) return Drawable::OnEnable();
    FitToScreen();
    Roster<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    Roster<Canvas>::Remove(*this);
}

void Canvas::OnMoved() {
    Unfit();
}

Influence Canvas::Inherited() const {
    return Owner().Parent() ? InfluenceOn(*Owner().Parent()) : Influence{};
}

}  // namespace engine
