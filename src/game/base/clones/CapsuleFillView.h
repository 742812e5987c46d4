#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// Base of the views whose liquid takes a balloon's colour, and rises as the next clone comes nearer.
class CapsuleFillView : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateFillColor(Colour colour);

protected:
    /// From 0 to 1.
    void SetFill(float progress);

private:
    Ref<Object> _fillColorTransform;  ///< It is scaled upward from its origin.
    Ref<MeshRenderer> _fillColorRenderer;
};

}  // namespace game
