#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// On the screen, hides from sight and from touches whatever under it lies outside its rectangle.
class Clip final : public Widget {
public:
    void Exert(Influence& influence) const override;
};

}  // namespace engine
