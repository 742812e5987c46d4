/*
 * Scrolls by setting the content's local position, within the range that `Travel` works out. Touch
 * moves shift it at once and add up in `_dragged`, which `LateUpdate` turns into a speed once a
 * frame. After the finger lifts, `Glide` uses that speed until the content rests; from then on it
 * is simply held within its ends. Each frame closes by reporting the normalised position if it
 * differs from the last one reported.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

constexpr float DragThreshold = 24;  ///< Units a finger may wander on a button and still tap it.
constexpr float CatchSpeed = 400;    ///< A touch on a list faster than this only stops it.
constexpr float RestSpeed = 8;
constexpr float Friction = 2.5f;  ///< The rate at which a glide decays, per second.
constexpr float SpringSeconds = 0.1f;
constexpr float VelocitySeconds = 0.04f;  ///< About how long the finger's speed is averaged over.
constexpr float MaxStretch = 400;         ///< How far beyond an end the content can be pulled.
constexpr float Give = 0.5f;              ///< The share of a pull that it follows at first.

/// How far beyond its end the content goes when the finger has gone `pull` beyond it.
float Stretch(float pull) {
    // Nears `MaxStretch` but never reaches it: a pull of 800 gives 400 / (1 + 1) = 200.
    return pull * Give / (1 + std::abs(pull) * Give / MaxStretch);
}

/// The inverse of `Stretch`.
float Pull(float stretch) {
    // A stretch of 200 gives back 200 / 0.5 / 0.5 = 800. The lower bound keeps the divisor above
    // zero for content set `MaxStretch` or more beyond its end.
    return stretch / Give / std::max(1 - std::abs(stretch) / MaxStretch, 0.01f);
}

}  // namespace

REGISTER_KIND(ScrollView, .keyword = "scroll", .needs = "RectTransform");

void ScrollView::Describe(Fields& fields) {
    fields.Add("scroll", _axes);
    fields.Require("content", _content);
    fields.Check("content", !_content || (_content->ParentRectangle() && _content->Owner().Parent()->IsWithin(Owner())),
                 "must be inside the scroll view");
}

void ScrollView::Exert(Influence& influence) const {
    influence.ClipTo(Rectangle().ScreenRect());
}

RectTransform& ScrollView::Viewport() const {
    // Relies on the check in `Describe` that the content has a parent rectangle.
    return *Ref<RectTransform>(_content->ParentRectangle());
}

Vec2 ScrollView::NormalisedPosition() const {
    const Rect travel = Travel();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        const float length = travel.Size()[axis];
        // Runs against the offset, as content moved down shows its upper part: with travel from
        // -300 to 0, an offset of -75 is 0.25. An axis without travel keeps its default from
        // above.
        if (length > 0) position[axis] = Clamp01((travel.max - Offset())[axis] / length);
    }
    return position;
}

void ScrollView::SetNormalisedPosition(Vec2 position) {
    Stop();
    const Rect travel = Travel();
    MoveTo(travel.max - travel.Size() * Vec2(Clamp01(position.x), Clamp01(position.y)));
}

bool ScrollView::TakesOver(Vec2 drag) const {
    // While content glides this fast, any drag is taken, however short. During a touch `_velocity`
    // is the finger's own, so it doesn't count.
    if (!IsTouched() && glm::length(_velocity) > CatchSpeed) return true;
    const Vec2 along = drag * Vec2(IsHorizontal(), IsVertical());
    // The threshold is scaled to the pixels of `drag`: at a world scale of 2, it takes more than
    // 48.
    return glm::length(along) > DragThreshold * Owner().WorldScale().x;
}

void ScrollView::OnTouchBegin(Vec2 point) {
    Stop();
    // Outlasts the touch, so that `LateUpdate` glides when the finger has lifted.
    _inMotion = true;
    _fingerAt = Viewport().Owner().ToLocal({point, 0});
}

void ScrollView::OnTouchMove(Vec2 point) {
    const Vec2 fingerAt = Viewport().Owner().ToLocal({point, 0});
    const Vec2 step = fingerAt - std::exchange(_fingerAt, fingerAt);
    const Rect travel = Travel();
    const Vec2 before = Offset();
    Vec2 offset;
    for (const int axis : {0, 1}) {
        const auto inside = [&](float at) { return std::clamp(at, travel.min[axis], travel.max[axis]); };
        // Turns the stretch back into the finger's pull before adding the step, so that going out
        // and back retraces the same path. Content 200 beyond its end means a pull of 800; a step
        // back of 400 leaves 400, shown as about 133.
        const float pulledTo = inside(before[axis]) + Pull(before[axis] - inside(before[axis])) + step[axis];
        offset[axis] = inside(pulledTo) + Stretch(pulledTo - inside(pulledTo));
    }
    MoveTo(offset);
    // Counts what the content really moved, so an axis that doesn't scroll gains no speed.
    _dragged += Offset() - before;
}

void ScrollView::OnDisable() {
    // Must come first: it ends the touch, without which `Stop` would leave `_inMotion` set.
    TouchHandler::OnDisable();
    Stop();
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 scale = _content->Owner().LocalScale();
    // At the least offset the upper edges meet, at the greatest the lower ones. A view from 0 to
    // 100 and content from 0 to 400 give -300 to 0.
    Rect travel{view.max - content.max * scale, view.min - content.min * scale};
    for (const int axis : {0, 1}) {
        if (travel.min[axis] < travel.max[axis]) continue;
        // Content that fits has a single place, with its pivot at the same fraction of the view: a
        // vertical pivot of 1 holds it to the top.
        travel.min[axis] = travel.max[axis] = (view.min + view.Size() * _content->Pivot())[axis];
    }
    return travel;
}

bool ScrollView::Scrolls(int axis) const {
    return _axes != (axis == 0 ? ScrollAxes::Vertical : ScrollAxes::Horizontal);
}

void ScrollView::MoveTo(Vec2 offset) {
    Object& content = _content->Owner();
    const Vec3 from = content.LocalPosition();
    const Vec3 to(IsHorizontal() ? offset.x : from.x, IsVertical() ? offset.y : from.y, from.z);
    if (to != from) content.SetLocalPosition(to);
}

void ScrollView::Stop() {
    _velocity = _dragged = {};
    _inMotion = IsTouched();
}

void ScrollView::Glide(float delta) {
    const Rect travel = Travel();
    Vec2 offset = Offset();
    bool resting = true;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float end = std::clamp(offset[axis], travel.min[axis], travel.max[axis]);
        if (offset[axis] != end) {
            // Beyond an end the spring takes over the glide's speed and updates it, so the two
            // join without a jerk.
            offset[axis] = SmoothDamp(offset[axis], end, _velocity[axis], SpringSeconds, delta);
        } else {
            // The exponential makes the decay the same at any frame rate: about 8% of the speed is
            // left after a second.
            _velocity[axis] *= std::exp(-Friction * delta);
            offset[axis] += _velocity[axis] * delta;
        }
        resting &= std::abs(_velocity[axis]) < RestSpeed && std::abs(offset[axis] - end) < 0.5f;
    }
    MoveTo(offset);
    if (resting) Stop();
}

void ScrollView::LateUpdate(float /*delta*/) {
    const float delta = Time::UnscaledDelta();
    if (!_content || delta <= 0) return;
    if (IsTouched()) {
        // Emptying `_dragged` each frame lets a finger that is held still bring the speed down, so
        // lifting it then starts no glide. A frame of 0.04 seconds counts for about 63% of the new
        // average.
        _velocity = Lerp(_velocity, std::exchange(_dragged, {}) / delta, 1 - std::exp(-delta / VelocitySeconds));
    } else if (_inMotion) {
        Glide(delta);
    } else {
        const Rect travel = Travel();
        // Catches content left beyond an end by code, by a change of size, or by the last half
        // unit of a glide.
        MoveTo(glm::clamp(Offset(), travel.min, travel.max));
    }
    const Vec2 position = NormalisedPosition();
    // `_reported` starts empty, which differs from every position, so the first frame to get here
    // raises the event.
    if (std::exchange(_reported, position) != position) Scrolled.Raise(position);
}

}  // namespace engine
