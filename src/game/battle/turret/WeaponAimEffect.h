#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The line from a gun to what it aims at.
class WeaponAimEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateVisibility(bool isVisible) const;
    void UpdatePoints(Vec3 start, Vec3 end) const;

private:
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace game
