/*
 * Puts a text block on a canvas: text and measuring go to the block, while the colour stays with
 * the graphic until drawing.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Text in a rectangle of a canvas.
class Text final : public Graphic, public Label {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const override { return _block.GetText(); }
    void SetText(std::string_view text) override { _block.SetText(text); }
    // The block keeps its layout, which does not depend on this colour.
    void SetColour(engine::Colour colour) override { Graphic::SetColour(colour); }

    Vec2 PreferredSize(float width) const override { return _block.PreferredSize(width); }
    void Draw(const Paint& paint, DrawList& list) const override;

private:
    TextBlock _block;
};

}  // namespace engine
