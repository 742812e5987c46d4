#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class FortuneWheelCell;

/// The disc that turns. At rest its first slot is at the top.
class FortuneWheel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the controller's slots, or none while they are not ready.
    void RebuildCells();
    void SetAngle(float degrees);

    /// Degrees from the first slot.
    float GetCellAngle(int index) const;

private:
    Ref<Object> _holderCells;
    std::vector<Ref<FortuneWheelCell>> _cells;
};

}  // namespace game
