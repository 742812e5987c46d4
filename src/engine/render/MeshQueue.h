#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

namespace engine {

class Camera;
class MeshRenderer;
struct SunView;

/// Chooses which solids one camera draws, how finely and in what order, and groups them into draw calls.
class MeshQueue {
public:
    /// One solid, as the vertex shader reads it.
    struct Instance {
        using Bytes = std::array<std::uint8_t, 4>;

        std::array<Vec4, 3> rows;  ///< From the geometry's space to the world.
        Vec4 fit;                  ///< The rounding and the taper.
        Vec4 pattern;              ///< Cells to the geometry's unit along each axis, and the `Pattern`.
        Bytes colour;
        Bytes patternColour;
        Bytes finish;  ///< Gloss, glow and dissolve.
    };

    /// What the instances of a draw call have in common.
    struct Style {
        const Geometry* geometry;
        bool mirrored;  ///< Its triangles run the other way round.
        bool patterned;
        bool dissolving;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::size_t first;  ///< In `Instances`.
        std::size_t count;
    };

    void Fill(const Camera& camera, const SunView& sun);

    std::span<const Instance> Instances() const { return _instances; }
    std::span<const Batch> Casters() const { return _casters; }
    std::span<const Batch> Opaque() const { return _opaque; }
    /// From far to near.
    std::span<const Batch> Transparent() const { return _transparent; }

    /// How far a caster, being coarser, may stand out of the surface that is seen. Nothing nearer is in its shadow.
    float CasterSlack() const { return _casterSlack; }

private:
    /// A renderer that is in view or casts its shadow into it.
    struct Solid {
        const MeshRenderer* renderer;
        BoundingSphere bounds;
        float curveRadius;  ///< In world units.
        bool seen;
        bool casts;
    };

    struct Item {
        Style style;
        float order;
        std::size_t instance;  ///< In `_unsorted`.
    };

    void Gather(const Camera& camera, const SunView& sun);
    /// `segments` are those to the circle that the view and the shadow need.
    void Add(const Solid& solid, float depth, float viewSegments, float shadowSegments);
    static void GroupByStyle(std::vector<Item>& items);
    /// Moves the items into `batches`, one for each run of a style.
    void Flush(std::vector<Item>& items, std::vector<Batch>& batches);

    std::vector<Solid> _solids;
    std::vector<Instance> _unsorted;
    std::vector<Item> _casterItems;
    std::vector<Item> _opaqueItems;
    std::vector<Item> _transparentItems;

    std::vector<Instance> _instances;
    std::vector<Batch> _casters;
    std::vector<Batch> _opaque;
    std::vector<Batch> _transparent;
    float _casterSlack = 0;
};

}  // namespace engine
