#pragma once

#include <memory_resource>
#include <span>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

enum class LayoutKind { Row, Column, Grid };

/// Places the object's active children from left to right and from top to bottom. Each keeps its own size, and its
/// `position` is an offset from its place.
class Layout final : public Widget {
public:
    void Describe(Fields& fields) override;
    Vec2 PreferredSize(float width) const override;

    /// False for a child that stretches the way the layout runs, such as a background.
    bool CanPlace(const Anchor& anchor) const;
    void Arrange() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The children in reading order, with each column as wide and each row as tall as its largest. Its lists take
    /// their memory from the caller, as a layout is measured several times a frame.
    struct Table {
        explicit Table(std::pmr::memory_resource& memory) : cells(&memory), widths(&memory), heights(&memory) {}

        std::pmr::vector<RectTransform*> cells;
        std::pmr::vector<float> widths;
        std::pmr::vector<float> heights;
        Vec2 size;
    };

    Table Measure(float width, std::pmr::memory_resource& memory) const;
    std::size_t CountColumns(std::span<RectTransform* const> cells, float width) const;

    LayoutKind _kind = LayoutKind::Row;
    Vec2 _spacing;
    Insets _padding;
    Anchor _align;
    int _columns = 0;  ///< Of a grid; 0 is as many as fit.
};

}  // namespace engine
