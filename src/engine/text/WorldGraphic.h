#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Something flat in the xy plane of an object in the world, which reads rightly when seen along the object's z.
class WorldGraphic : public Drawable {
public:
    void Describe(Fields& fields) override;

    std::optional<BoundingSphere> Bounds() const final;
    int SortingOrder() const final { return _sortingOrder; }
    void Draw(const Viewpoint& viewpoint, DrawList& list) const final;

protected:
    /// The rectangle that it covers, in the object's units; an empty one when it shows nothing.
    virtual Rect Area() const = 0;
    virtual void Paint(DrawList& list, const Mat4& matrix) const = 0;

    Colour _colour;

private:
    bool _faceCamera = false;
    bool _onTop = false;
    int _sortingOrder = 0;
};

}  // namespace engine
