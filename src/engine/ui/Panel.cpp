#include "engine/ui/Panel.h"

#include <array>

#include "engine/scene/SceneFields.h"
#include "engine/ui/FlatMesh.h"

namespace engine {
namespace {

constexpr Colour ShadowColour{0.03f, 0.04f, 0.12f, 0.4f};
constexpr float LipDepth = 0.28f;
constexpr float BorderDepth = 0.6f;

/// Deepens the hue as well, since colours that are only dimmed look muddy.
Colour Darker(Colour colour, float depth) {
    const auto deepen = [depth](float channel) { return std::pow(channel, 1 + 1.5f * depth) * (1 - 0.75f * depth); };
    return {deepen(colour.r), deepen(colour.g), deepen(colour.b), colour.a};
}

Colour Lighter(Colour colour, float amount) {
    const auto lift = [amount](float channel) { return Clamp01(channel + amount * (0.3f + 0.7f * channel)); };
    return {lift(colour.r), lift(colour.g), lift(colour.b), colour.a};
}

}  // namespace

/// A rounded rectangle.
struct Panel::Shape {
    Rect rect;
    float radius;

    Shape(const Rect& bounds, float wantedRadius)
        : rect{glm::min(bounds.min, bounds.Centre()), glm::max(bounds.max, bounds.Centre())},
          radius(std::clamp(wantedRadius, 0.0f, std::min(rect.Size().x, rect.Size().y) / 2)) {}

    Shape Inset(float distance) const { return {{rect.min + distance, rect.max - distance}, radius - distance}; }
    Shape Lowered(float distance) const {
        return {{rect.min - Vec2(0, distance), rect.max - Vec2(0, distance)}, radius};
    }

    /// With its bottom edge higher. A disc becomes a smaller one that touches the top.
    Shape Raised(float distance) const { return {{rect.min + Vec2(0, distance), rect.max}, radius}; }
};

/// Builds a shape from the outside in, as bands between outlines. No band overlaps another, so a panel fades evenly.
class Panel::Contours {
public:
    /// Takes as many steps round a corner as keep it within a fraction of a pixel of the true curve.
    Contours(FlatMesh& mesh, float radiusInPixels) : _mesh(mesh) {
        if (!(radiusInPixels >= 1)) return;
        _steps = static_cast<int>(std::min<float>(1.4f * std::sqrt(radiusInPixels), MaxSteps));
        for (int step = 0; step <= _steps; ++step) {
            const float angle = Pi / 2 * static_cast<float>(step) / static_cast<float>(_steps);
            _arc[step] = {std::cos(angle), std::sin(angle)};
        }
    }

    /// Adds an outline, and the band between it and the one before.
    void Add(const Shape& shape, engine::Colour bottom, engine::Colour top) {
        static const std::array<Vec2, 4> quarters{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const Vec2 reach = shape.rect.Size() * 0.5f - shape.radius;
        const float height = std::max(shape.rect.Size().y, 1e-6f);
        std::uint32_t last = 0;
        for (const Vec2& side : quarters) {
            for (int step = 0; step <= _steps; ++step) {
                const Vec2 arc = _arc[side.x == side.y ? step : _steps - step];
                const Vec2 point = shape.rect.Centre() + side * (reach + arc * shape.radius);
                last = _mesh.AddCorner(point, Lerp(bottom, top, (point.y - shape.rect.min.y) / height));
            }
        }
        const std::uint32_t first = last + 1 - Count();
        if (_innermost) {
            for (std::uint32_t index = 0, before = Count() - 1; index < Count(); before = index++) {
                _mesh.AddQuad(*_innermost + before, *_innermost + index, first + index, first + before);
            }
        }
        _innermost = first;
    }

    void Add(const Shape& shape, engine::Colour colour) { Add(shape, colour, colour); }

    /// Fills the last outline. The next begins another shape.
    void Close() {
        for (std::uint32_t index = 2; index < Count(); ++index) {
            _mesh.AddTriangle(*_innermost, *_innermost + index - 1, *_innermost + index);
        }
        _innermost.reset();
    }

private:
    static constexpr int MaxSteps = 32;

    std::uint32_t Count() const { return 4 * (_steps + 1); }

    FlatMesh& _mesh;
    int _steps = 0;  ///< Straight pieces to a corner; none to a square one.
    std::array<Vec2, MaxSteps + 1> _arc{Vec2(1)};
    std::optional<std::uint32_t> _innermost;
};

REGISTER_KIND(Panel, .keyword = "panel", .needs = "RectTransform");

void Panel::Describe(Fields& fields) {
    // The colour goes by the keyword, which leaves `colour` to a text on the same object.
    fields.Add("panel", _colour);
    fields.Add("borderColour", _borderColour);
    fields.Add("lipColour", _lipColour);
    fields.Add("blocksTouches", _blocksTouches);
    fields.Add("gradient", _gradient);
    const auto addLength = [&](std::string_view name, float& length) {
        fields.Add(name, length);
        fields.Check(name, length >= 0, "must not be negative");
    };
    addLength("radius", _radius);
    addLength("border", _border);
    addLength("lip", _lip);
    addLength("dropShadow", _shadow);
    addLength("ring", _ring);
    DescribeFill(fields);
}

void Panel::Draw(const Paint& paint, DrawList& list) const {
    const Shape shape = FilledShape();
    if (FillAmount() <= 0 || shape.rect.IsEmpty() || !paint.Shows(shape.Inset(-2 * _shadow).rect)) return;
    const float pixel = paint.LocalPixel();
    FlatMesh& mesh = FlatMesh::Begin();
    Contours contours(mesh, (shape.radius + _shadow) / pixel);
    if (_shadow > 0) AddShadow(contours, shape);
    AddBody(contours, shape, pixel);
    KeepSweptPart(mesh, shape.rect.Centre(), paint);
    mesh.Draw(nullptr, paint, list);
}

Panel::Shape Panel::FilledShape() const {
    const Shape whole(Rectangle().LocalRect(), _radius);
    const Rect part = FilledPart(whole.rect);
    // Shorter than its own corners, it gets thinner too, and so stays inside the whole.
    const Vec2 lack = glm::max(2 * whole.radius - part.Size(), 0.0f);
    const Vec2 squeeze = Vec2(lack.y, lack.x) * 0.5f;
    return {{part.min + squeeze, part.max - squeeze}, whole.radius};
}

void Panel::AddShadow(Contours& contours, const Shape& shape) const {
    const Shape cast = shape.Lowered(_shadow * 0.6f);
    for (const float depth : {0.0f, 0.25f, 0.75f, 1.0f}) {
        const float strength = glm::smoothstep(0.0f, 1.0f, depth);
        contours.Add(cast.Inset(_shadow * (1.6f * depth - 1)),
                     ShadowColour.WithAlpha(ShadowColour.a * _colour.a * strength));
    }
    contours.Close();
}

void Panel::AddBody(Contours& contours, const Shape& shape, float pixel) const {
    // Each edge is two outlines a pixel apart, across which one colour gives way to the next.
    const float half = pixel / 2;
    Shape edge = shape;
    engine::Colour outside = _colour.WithAlpha(0);
    const auto addBand = [&](engine::Colour colour) {
        contours.Add(edge.Inset(-half), outside);
        contours.Add(edge.Inset(half), colour);
        outside = colour;
    };
    if (_border > 0) {
        addBand(_borderColour.value_or(Darker(_colour, BorderDepth)));
        edge = edge.Inset(std::max(_border, pixel));
    }
    if (_lip > 0) {
        addBand(_lipColour.value_or(Darker(_colour, LipDepth)));
        edge = edge.Inset(pixel).Raised(_lip);
    }

    const engine::Colour top = Lighter(_colour, _gradient);
    contours.Add(edge.Inset(-half), outside);
    contours.Add(edge.Inset(half), _colour, top);
    if (_ring <= 0) return contours.Close();
    const Shape hole = edge.Inset(std::max(_ring, pixel));
    contours.Add(hole.Inset(-half), _colour, top);
    contours.Add(hole.Inset(half), _colour.WithAlpha(0));
}

}  // namespace engine
