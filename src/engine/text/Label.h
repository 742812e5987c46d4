#pragma once

#include <string>
#include <string_view>

#include "engine/core/Colour.h"

namespace engine {

/// A component that shows text, on a canvas or in the world.
class Label {
public:
    /// As it was set, tags included.
    virtual const std::string& GetText() const = 0;

    /// Setting the text that it already has costs only the comparison.
    virtual void SetText(std::string_view text) = 0;

    virtual void SetColour(Colour colour) = 0;

protected:
    ~Label() = default;
};

}  // namespace engine
