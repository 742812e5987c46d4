/*
 * Passes a text to its label, which Init uses unchecked, so Describe binds it through Require.
 */
#include "game/battle/clones/UnderCloneText.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace game {

REGISTER_KIND(UnderCloneText);

void UnderCloneText::Describe(Fields& fields) {
    fields.Require("_text", _text);
}

void UnderCloneText::Init(const std::string& text) {
    _text->SetText(text);
}

}  // namespace game
