/*
 * Lists the style's fields and checks the ranges that layout and drawing rely on.
 */
#include "engine/text/TextStyle.h"

#include "engine/content/Fields.h"
#include "engine/text/Font.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
    fields.Add("fontSize", fontSize);
    // Layout divides the box by the font size, so 0 must not get through; the same holds for
    // `shrinkTo`, which multiplies it.
    fields.Check("fontSize", fontSize > 0, "must be above 0");
    fields.Add("align", align);
    fields.Add("wrap", wrap);
    fields.Add("shrinkTo", shrinkTo);
    fields.Check("shrinkTo", shrinkTo > 0 && shrinkTo <= 1, "must be above 0 and at most 1");
    fields.Add("lineSpacing", lineSpacing);
    fields.Check("lineSpacing", lineSpacing > 0, "must be above 0");
    fields.Add("tags", tags);
    fields.Add("outline", outline);
    fields.Check("outline", outline >= 0 && outline <= Font::WidestOutline, "is a part of the font size, 0 to 0.18");
    fields.Add("shadow", shadow);
    // An unset shadow passes, and ShadowDrop then takes 0.8 of the outline: 0.072 for an outline
    // of 0.09.
    fields.Check("shadow", !shadow || (*shadow >= 0 && *shadow <= 1), "is a part of the font size, 0 to 1");
    fields.Add("outlineColour", outlineColour);
}

}  // namespace engine
