/*
 * Shows a given text through a label bound in Describe, which must be set before Init.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// A clone's name plate.
class UnderCloneText : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::string& text);

private:
    Ref<Label> _text;
};

}  // namespace game
