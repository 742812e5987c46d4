#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/Paint.h"

namespace engine {

class RectTransform;

enum class CanvasSpace { Screen, World };

/// The top of a tree of rectangles, painted as one layer over the scene or in it.
///
/// A screen canvas covers the screen, and sets its own object's transform so that world space is pixels and at least
/// 1080 by 1920 units fit. A canvas inside another shares that one's space, and only has a sorting order of its own.
class Canvas final : public Drawable {
public:
    /// The running screen canvases, lowest first. Of equals, the one switched on last is on top.
    static std::vector<const Canvas*> OnScreen();

    /// The topmost object that blocks a touch at that pixel, or null.
    static Object* TopmostAt(Vec2 point);

    /// What the object's widgets and those of its parents do to it.
    static Influence InfluenceOn(const Object& object);

    void Describe(Fields& fields) override;

    int SortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    RectTransform& Rectangle() const { return *_rectangle; }

    /// Fits the screen canvases that need it: all of them when the screen has changed size, else those that were moved
    /// or resized since they were last fitted.
    static void FitAllToScreen();
    void FitToScreen();
    /// Its rectangle changed size or shape, so it has to be fitted again.
    void Unfit();
    void DrawOnScreen(DrawList& list) const;

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(const Viewpoint& viewpoint, DrawList& list) const override;

protected:
    void OnPlace() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    Influence Inherited() const;

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortingOrder = 0;
    bool _onTop = false;  ///< In the world, solids do not hide it.

    Ref<RectTransform> _rectangle;
    bool _coversScreen = false;
    bool _fitting = false;
    bool _unfitted = false;  ///< It waits in the list of those to fit.
};

}  // namespace engine
