#pragma once

#include "engine/ui/Paint.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

/// A component that gives a rectangle of a canvas its look or its behaviour.
/// Register each kind with `.needs = "RectTransform"`.
class Widget : public Component {
public:
    /// Throws when the object has none.
    RectTransform& Rectangle() const {
        if (!_rectangle) _rectangle = Get<RectTransform>();
        return *_rectangle;
    }

    /// The size it would like, given `width` to wrap in, which may be infinite. A rectangle that fits its content asks
    /// in every frame, and for the first time before the creation hook.
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

    /// Changes what its object and everything under it inherit.
    virtual void Exert(Influence& /*influence*/) const {}

    /// Whether a touch inside its rectangle goes no further down.
    virtual bool BlocksTouches() const { return false; }

    /// Must change nothing that the simulation reads.
    virtual void Draw(const Paint& /*paint*/, DrawList& /*list*/) const {}

private:
    mutable Ref<RectTransform> _rectangle;
};

}  // namespace engine
