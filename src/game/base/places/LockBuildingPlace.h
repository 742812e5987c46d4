#pragma once

#include "engine/scene/Component.h"
#include "game/conditions/ConditionData.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace game {

/// The sign on a place that cannot be paid for yet. Each of its parts may be missing.
class LockBuildingPlace : public Component {
public:
    void Describe(Fields& fields) override;

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }

    /// Says what the place waits for, or hides the text when there are no words for that.
    void SetConditionText(const Condition& condition);

private:
    void SetLocked(bool isLocked);

    Ref<Object> _lockView;
    Ref<Object> _unlockView;
    Ref<WorldText> _conditionText;
};

}  // namespace game
