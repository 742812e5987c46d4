#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its colour to the `tinted` shapes on its object and below it, so that one model serves every side.
class Tint final : public Component {
public:
    /// The nearest running one on the object or above it, or null. Quick enough for every part of every frame.
    static const Tint* Over(const Object& object);

    void Describe(Fields& fields) override;

    Colour GetColour() const { return _colour; }
    void SetColour(Colour colour) { _colour = colour; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Colour _colour;
};

}  // namespace engine
