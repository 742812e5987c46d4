/*
 * Turns the running mesh renderers into batches of instances for one camera and its sun. `Gather`
 * keeps the solids that are seen or may throw a shadow into view, `Add` makes their instances and
 * picks a fineness for view and shadow, and `Flush` copies the instances out in drawing order.
 * Tolerances depend on how many solids are seen, so gathering must be finished before anything is
 * added. The three lists of batches index one shared array of instances.
 */
#include "engine/render/MeshQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/Form.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunView.h"

namespace engine {
namespace {

/// How far a curve's straight segments may stray from it, in pixels.
constexpr float Tolerance = 0.65f;
/// The same for shadows, in texels.
constexpr float ShadowTolerance = 2.5f;
/// With more solids in view than this, the tolerances grow with their number: nobody studies one figure in a crowd.
constexpr float Crowd = 450;
/// A solid whose reach is fewer tolerances than this casts no shadow worth drawing.
constexpr float LeastCaster = 2;
/// How far a shadow is followed, to learn whether it falls into view.
constexpr float LongestShadow = 25;

// A circle of N segments strays from its curve by about `radius * Pi² / (2 * N²)`, here solved for
// N. A radius of 50 and a tolerance of 1 give about 15.7.
float SegmentsFor(float radius, float tolerance) {
    return Pi * std::sqrt(radius / (2 * tolerance));
}

MeshQueue::Instance::Bytes ToBytes(Colour colour) {
    // Clamped first, as a value outside the byte's range would not convert properly; the 0.5
    // rounds to nearest, so 0.5 becomes 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

float LargestScale(const Mat4& matrix) {
    // The columns are the transformed unit axes, and the longest one sets the scale.
    return std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
}

bool CastsShadow(const MeshRenderer& renderer) {
    const Material& material = renderer.GetMaterial();
    // The material's own choice wins. Without one, a solid casts if it is opaque, not wholly unlit
    // and not flat.
    return material.shadow.value_or(material.colour.a >= 1 && material.glow < 1 && !renderer.GetShape().IsFlat());
}

MeshQueue::Instance MakeInstance(const MeshRenderer& renderer, Colour colour, float dissolve) {
    // A mesh of its own already has its final size, so fitting it again would scale it twice.
    const Fit fit = renderer.OwnMesh() ? Fit{} : renderer.GetFit();
    const Material& material = renderer.GetMaterial();
    const Mat4 rows = glm::transpose(renderer.Owner().Matrix());
    const Vec4 scale(fit.halfSize, 1);
    // Scales the geometry before the matrix applies; the 1 leaves the translation alone. The
    // fourth row of the matrix is not stored.
    MeshQueue::Instance instance{.rows = {rows[0] * scale, rows[1] * scale, rows[2] * scale},
                                 .fit = {fit.rounding, fit.taper},
                                 .colour = ToBytes(colour),
                                 .finish = ToBytes({material.gloss, material.glow, dissolve})};
    if (material.pattern != Pattern::None) {
        // Cells keep their size on solids of any size: a half size of 2 with a pattern size of 0.5
        // gives 4 cells to the unit, 8 across the solid.
        instance.pattern = {fit.halfSize / material.patternSize, static_cast<int>(material.pattern)};
        instance.patternColour = ToBytes(material.patternColour.value_or(Shaded(colour, -0.05f)));
    }
    return instance;
}

}  // namespace

void MeshQueue::Fill(const Camera& camera, const SunView& sun) {
    Gather(camera, sun);

    const Viewpoint viewpoint = camera.GetViewpoint();
    // Solids that only cast are not counted. With 900 seen it is 2, and up to 450 it stays 1.
    const float crowding = std::max(1.0f, std::ranges::count(_solids, true, &Solid::seen) / Crowd);
    // The tolerance in world units at a depth of 1. A spread of 0.5 over 1000 pixels gives 0.00065
    // without crowding.
    const float toleranceAtOne = Tolerance * crowding * 2 * camera.Spread().y / camera.PixelSize().y;
    const float shadowTolerance = ShadowTolerance * crowding * sun.texelSize;
    _casterSlack = 1.8f * shadowTolerance;
    _unsorted.clear();
    for (Solid& solid : _solids) {
        const float depth = glm::dot(solid.bounds.centre - viewpoint.position, viewpoint.forward);
        // Decided here and not in `Gather`, because the tolerance needs the count of seen solids.
        solid.casts = solid.casts && solid.bounds.radius >= LeastCaster * shadowTolerance;
        // The least depth of 1 keeps the tolerance positive for solids whose centre is beside or
        // behind the camera.
        Add(solid, depth, SegmentsFor(solid.curveRadius, toleranceAtOne * std::max(depth, 1.0f)),
            SegmentsFor(solid.curveRadius, shadowTolerance));
    }

    // Cleared once for all three flushes, since each appends and records where its batches start.
    _instances.clear();
    GroupByStyle(_casterItems);
    Flush(_casterItems, _casters);
    // Small things come first, so that the floor behind them need not be shaded.
    std::ranges::stable_sort(_opaqueItems, {}, &Item::order);
    GroupByStyle(_opaqueItems);
    Flush(_opaqueItems, _opaque);
    std::ranges::stable_sort(_transparentItems, {}, &Item::order);
    // Not grouped by style, which would upset the order from far to near; only neighbours of one
    // style share a batch.
    Flush(_transparentItems, _transparent);
}

void MeshQueue::Gather(const Camera& camera, const SunView& sun) {
    const Frustum view(camera.ViewProjection());
    const Frustum sunlit(sun.worldToClip);
    _solids.clear();
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        const Mat4& matrix = renderer->Owner().Matrix();
        const float scale = LargestScale(matrix);
        const Mesh* mesh = renderer->OwnMesh();
        const BoundingSphere bounds{matrix[3], scale * (mesh ? mesh->Reach() : renderer->GetFit().reach)};
        // The path starts at the solid itself, so this drops only what is out of view along with
        // its shadow's way.
        if (!view.TouchesPath(bounds, sun.direction * LongestShadow)) continue;
        const bool seen = view.Touches(bounds);
        const bool casts = camera.ShadowDistance() > 0 && CastsShadow(*renderer) && sunlit.Touches(bounds);
        if (seen || casts) _solids.push_back({renderer, bounds, scale * renderer->GetFit().curveRadius, seen, casts});
    }
}

void MeshQueue::Add(const Solid& solid, float depth, float viewSegments, float shadowSegments) {
    const MeshRenderer& renderer = *solid.renderer;
    // Negative when the matrix mirrors the solid, which turns its triangles round, and 0 when it
    // is squashed flat.
    const float volume = glm::determinant(glm::mat3(renderer.Owner().Matrix()));
    const float dissolve = renderer.GetFloat(MeshRenderer::DissolveValue);
    if (volume == 0 || dissolve >= 1) return;

    const Mesh* mesh = renderer.OwnMesh();
    for (std::size_t part = 0; part < (mesh ? mesh->SubMeshes().size() : 1); ++part) {
        const auto geometry = [&](float segments) {
            return mesh ? &mesh->GeometryOf(part) : &renderer.GetForm().Detail(segments);
        };
        const Colour colour = renderer.ShownColour(part);
        if (colour.a <= 0) continue;
        // The index of the instance about to be added, which the caster and the visible item
        // share.
        const std::size_t instance = _unsorted.size();
        _unsorted.push_back(MakeInstance(renderer, colour, dissolve));
        if (solid.casts && dissolve < 0.5f) {
            // Never finer than in the view, where it would stand out of the surface and shade it.
            _casterItems.push_back({{geometry(std::min(shadowSegments, viewSegments)), volume < 0}, 0, instance});
        }
        if (!solid.seen) continue;
        const Style style{geometry(viewSegments),
                          volume<0, renderer.GetMaterial().pattern != Pattern::None, dissolve> 0};
        if (colour.a < 1) {
            // Negated so that rising order runs from far to near: a depth of 10 sorts as -10,
            // before -3.
            _transparentItems.push_back({style, -depth, instance});
        } else {
            _opaqueItems.push_back({style, solid.bounds.radius, instance});
        }
    }
}

void MeshQueue::GroupByStyle(std::vector<Item>& items) {
    // Each style goes where its last item was.
    std::vector<Style> styles;
    // Going backwards, the last style gets 0 and each new one found gets one less. A B A C B gives
    // B 0, C -1 and A -2, and sorts to A A C B B.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        auto style = std::ranges::find(styles, item->style);
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result.
        if (style == styles.end()) style = styles.insert(style, item->style);
        item->order = static_cast<float>(styles.begin() - style);
    }
    std::ranges::stable_sort(items, {}, &Item::order);
}

void MeshQueue::Flush(std::vector<Item>& items, std::vector<Batch>& batches) {
    batches.clear();
    for (const Item& item : items) {
        if (item.style.geometry->indices.empty()) continue;
        if (batches.empty() || batches.back().style != item.style)
            batches.push_back({item.style, _instances.size(), 0});
        ++batches.back().count;
        _instances.push_back(_unsorted[item.instance]);
    }
    // Emptied for the next `Fill`, as `Add` only appends.
    items.clear();
}

}  // namespace engine
