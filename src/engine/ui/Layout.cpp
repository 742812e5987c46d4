/*
 * Sizes a table of cells from the children and puts each child in its cell. PreferredSize and
 * Arrange both rely on Measure, so the size asked for and the placing follow the same rules. A row
 * is treated as a table with one row and a column as one with a single column, so the three kinds
 * share all the code after CountColumns.
 */
#include "engine/ui/Layout.h"

#include <array>
#include <cstddef>
#include <numeric>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

// Three lengths of 100 with a spacing of 10 span 320. The list must not be empty, as its unsigned
// size less one would wrap round; Measure returns before that.
float Span(std::span<const float> lengths, float spacing) {
    return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
}

/// Room on the stack for the table of an ordinary layout; a larger one goes on to the heap.
struct Scratch {
    // Must stay declared before `memory`, which is built on it. A table made from this memory must
    // not outlive the Scratch.
    std::array<std::byte, 2048> room;
    std::pmr::monotonic_buffer_resource memory{room.data(), room.size()};
};

}  // namespace

REGISTER_KIND(Layout, .keyword = "layout", .needs = "RectTransform");

void Layout::Describe(Fields& fields) {
    fields.Add("layout", _kind);
    fields.Add("spacing", _spacing);
    fields.Add("padding", _padding);
    fields.Add("align", _align);
    fields.Add("columns", _columns);
    fields.Check("columns", _columns >= 0, "must not be negative");
}

Vec2 Layout::PreferredSize(float width) const {
    Scratch scratch;
    return Measure(width, scratch.memory).size + _padding.Total();
}

bool Layout::CanPlace(const Anchor& anchor) const {
    // A child may stretch only across the direction of the layout: sideways in a column, upright
    // in a row, and neither way in a grid.
    return (!anchor.Stretches(0) || _kind == LayoutKind::Column) && (!anchor.Stretches(1) || _kind == LayoutKind::Row);
}

void Layout::Arrange() const {
    Scratch scratch;
    const Table table = Measure(Rectangle().Width(), scratch.memory);
    const Rect room = _padding.Shrink(Rectangle().LocalRect());
    const Vec2 align = _align.Middle();
    const Vec2 lowerLeft = room.min + (room.Size() - table.size) * align;

    // Starts one spacing above the table, which the first row takes off again. With a lower edge
    // at 0, two rows of 100 and a spacing of 10, it starts at 220 and the rows land at 110 and 0.
    Vec2 corner(lowerLeft.x, lowerLeft.y + table.size.y + _spacing.y);
    for (std::size_t index = 0; index < table.cells.size(); ++index) {
        RectTransform& child = *table.cells[index];
        const std::size_t column = index % table.widths.size();
        const Vec2 cell(table.widths[column], table.heights[index / table.widths.size()]);
        if (column == 0) corner = {lowerLeft.x, corner.y - _spacing.y - cell.y};

        // Aligns the child within its cell, then goes from its lower left corner to its pivot.
        Vec2 point = corner + (cell - child.Size()) * align + child.Size() * child.Pivot();
        for (const int axis : {0, 1}) {
            // On a stretched axis the child keeps the point it has, as its anchor decides that.
            if (child._anchor.Stretches(axis)) point[axis] = child.AnchorPoint()[axis];
        }
        child.MoveAnchorPoint(point);
        corner.x += cell.x + _spacing.x;
    }
}

void Layout::OnEnable() {
    if (Get<RectTransform>()) Roster<Layout>::Add(*this);
}

void Layout::OnDisable() {
    Roster<Layout>::Remove(*this);
}

Layout::Table Layout::Measure(float width, std::pmr::memory_resource& memory) const {
    Table table(memory);
    // The children's parent rectangle is this one's, so the layout that places them is that rectangle's own.
    const Layout* placing = Rectangle().OwnLayout();
    for (const auto& child : Owner().Children()) {
        RectTransform* rectangle = child->Get<RectTransform>();
        if (!rectangle || !rectangle->IsPlacedBy(placing)) continue;
        // Has to come before any width or height is read below, since it may change them.
        rectangle->FitToContent();
        table.cells.push_back(rectangle);
    }
    // With no cells the size stays zero, so only the padding counts, and the divisions by the
    // number of columns are never reached.
    if (table.cells.empty()) return table;

    const std::size_t columns = CountColumns(table.cells, width - _padding.Total().x);
    table.widths.resize(columns);
    // Rounds up, so that 7 cells in 3 columns get 3 rows.
    table.heights.resize((table.cells.size() + columns - 1) / columns);
    for (std::size_t index = 0; index < table.cells.size(); ++index) {
        // A stretched child takes its size from this rectangle, so it cannot also give it.
        const RectTransform& child = *table.cells[index];
        float& columnWidth = table.widths[index % columns];
        float& rowHeight = table.heights[index / columns];
        if (!child._anchor.Stretches(0)) columnWidth = std::max(columnWidth, child.Width());
        if (!child._anchor.Stretches(1)) rowHeight = std::max(rowHeight, child.Height());
    }
    table.size = {Span(table.widths, _spacing.x), Span(table.heights, _spacing.y)};
    return table;
}

std::size_t Layout::CountColumns(std::span<RectTransform* const> cells, float width) const {
    if (_kind != LayoutKind::Grid) return _kind == LayoutKind::Row ? cells.size() : 1;
    if (_columns > 0) return std::min<std::size_t>(_columns, cells.size());
    const float widest = std::ranges::max(cells, {}, &RectTransform::Width)->Width();
    // Each column needs its width and one spacing, except the last, hence the extra spacing on
    // top: 320 wide with cells of 100 and a spacing of 10 gives 330.01 / 110, so 3. The 0.01 keeps
    // a rounding error from losing a column that just fits.
    const float fitting = (width + _spacing.x + 0.01f) / std::max(widest + _spacing.x, 1.0f);
    return static_cast<std::size_t>(std::clamp(fitting, 1.0f, static_cast<float>(cells.size())));
}

}  // namespace engine
