#pragma once

#include <array>

#include "engine/effects/Ribbon.h"

namespace engine {

/// A flickering, jagged line between two objects. When one of them is destroyed, that end stays where it last was.
class LightningBolt : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// It does not show until it has both.
    void SetEnds(Object& start, Object& end);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(const Viewpoint& viewpoint, DrawList& list) const override;

private:
    static constexpr std::size_t PointCount = 13;

    struct End {
        void Follow();

        Ref<Object> object;
        std::optional<Vec3> position;
    };

    void LateUpdate(float delta) override;
    void Reshape();

    Ribbon _ribbon{.width = 0.3f, .core = Colour()};
    float _jaggedness = 0.12f;  ///< How far it strays, as a fraction of its length.
    End _start;
    End _end;
    std::array<float, PointCount> _swerves{};  ///< Sideways, each from -1 to 1.
    float _shapeTimeLeft = 0;
};

}  // namespace engine
