/*
 * Reads anchors and insets from content, each in a short form or as a map of fields. A short
 * anchor goes from name to AnchorName to two corners; a map goes through Describe, which also
 * checks the corners' order.
 */
#include "engine/ui/Anchor.h"

#include "engine/content/Fields.h"

namespace engine {
namespace {

/// Four to a row, from the bottom: the two low bits pick the span across, the next two the span upward.
enum class AnchorName {
    // The order is a code that Named takes apart, so a name cannot move without changing its
    // corners.
    BottomLeft,
    Bottom,
    BottomRight,
    BottomStretch,
    Left,
    Centre,
    Right,
    CentreStretch,
    TopLeft,
    Top,
    TopRight,
    TopStretch,
    LeftStretch,
    UprightStretch,
    RightStretch,
    Fill,
};

Anchor Named(AnchorName name) {
    static constexpr float spans[4][2] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
    // TopStretch is 11: 11 % 4 = 3 spans 0 to 1 across, and 11 / 4 = 2 stays at 1 upward.
    const float* across = spans[static_cast<int>(name) % 4];
    const float* upward = spans[static_cast<int>(name) / 4];
    return {{across[0], upward[0]}, {across[1], upward[1]}};
}

}  // namespace

void Anchor::Describe(Fields& fields) {
    fields.Require("min", min);
    fields.Require("max", max);
    fields.Check("max", max.x >= min.x && max.y >= min.y, "must not be less than min");
}

void Insets::Describe(Fields& fields) {
    fields.Add("left", left);
    fields.Add("bottom", bottom);
    fields.Add("right", right);
    fields.Add("top", top);
}

bool Codec<Anchor>::Read(Anchor& field, const Value& value, Reader& reader) {
    if (value.IsMap()) return reader.ReadRecord(value, [&](Fields& fields) { field.Describe(fields); });
    AnchorName name{};
    // On failure `field` keeps its former value.
    if (!Codec<AnchorName>::Read(name, value, reader)) return false;
    field = Named(name);
    return true;
}

bool Codec<Insets>::Read(Insets& field, const Value& value, Reader& reader) {
    if (value.IsMap()) return reader.ReadRecord(value, [&](Fields& fields) { field.Describe(fields); });
    Vec2 both;
    if (!Codec<Vec2>::Read(both, value, reader)) return false;
    // From [10, 4], left and right get 10, bottom and top 4.
    field = {both.x, both.y, both.x, both.y};
    return true;
}

}  // namespace engine
