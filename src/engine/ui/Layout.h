#pragma once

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
    /// The children in reading order, with each column as wide and each row as tall as its largest.
    struct Table {
        std::vector<RectTransform*> cells;
        std::vector<float> widths;
        std::vector<float> heights;
        Vec2 size;
    };

    Table Measure(float width) const;
    std::size_t CountColumns(const std::vector<RectTransform*>& cells, float width) const;

    LayoutKind _kind = LayoutKind::Row;
    Vec2 _spacing;
    Insets _padding;
    Anchor _align;
    int _columns = 0;  ///< Of a grid; 0 is as many as fit.
};

}  // namespace engine
