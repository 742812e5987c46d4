/*
 * Passes text, colour and icon on to the widgets that draw them. The text is optional and its
 * setters do nothing without it, while the icon is required.
 */
#include "game/ui/widgets/PanelUI.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_KIND(PanelUI);
REGISTER_KIND(PanelWithIconUI);

void PanelUI::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Add("_text", _text);
    fields.Add("_textPrefix", _textPrefix);
}

void PanelUI::SetText(std::string_view text) {
    // A prefix of "x" and a text of "5" give "x5"; nothing is put between them.
    if (_text) _text->SetText(_textPrefix + std::string(text));
}

void PanelUI::SetTextColor(Colour colour) {
    if (_text) _text->SetColour(colour);
}

void PanelWithIconUI::Describe(Fields& fields) {
    PanelUI::Describe(fields);
    fields.Require("_icon", _icon);
}

void PanelWithIconUI::SetIcon(const Sprite* sprite) {
    _icon->SetSprite(sprite);
}

void PanelWithIconUI::SetIconVisibility(bool isVisible) {
    // Switches the icon's own object, not the panel's.
    _icon->Owner().SetActive(isVisible);
}

}  // namespace game
