#pragma once

#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "engine/text/WorldGraphic.h"

namespace engine {

/// Text in the world, in a box centred on its object.
class WorldText final : public WorldGraphic, public Label {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const override { return _block.GetText(); }
    void SetText(std::string_view text) override { _block.SetText(text); }
    void SetColour(Colour colour) override { _colour = colour; }

private:
    Rect Area() const override;
    void Paint(DrawList& list, const Mat4& matrix) const override;
    Rect Box() const { return {-_box / 2.0f, _box / 2.0f}; }

    TextBlock _block{{.fontSize = 0.5f}};
    Vec2 _box;  ///< A side of 0 sets no limit.
};

}  // namespace engine
