#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/effects/Ribbon.h"

namespace engine {

class Sprite;

/// A straight line between two points of the world, with any number of named textures flowing along it.
class LineRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Until this is called the line has no length and does not show.
    void SetPoints(Vec3 start, Vec3 end) { _points = {start, end}; }
    Vec3 Start() const { return _points[0]; }
    Vec3 End() const { return _points[1]; }

    /// How often the texture repeats along the line and across it. A name that the line lacks is passed over.
    void SetTextureScale(std::string_view texture, Vec2 scale);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(const Viewpoint& viewpoint, DrawList& list) const override;

private:
    struct Overlay {
        void Describe(Fields& fields);

        std::string name;
        const Sprite* sprite = nullptr;
        Colour colour;
        Vec2 scale{1};
        float scroll = 0;  ///< Repeats a second, towards the end.
    };

    Ribbon _ribbon;
    std::vector<Overlay> _textures;
    std::array<Vec3, 2> _points;
};

}  // namespace engine
