#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/conditions/ConditionData.h"
#include "game/framework/IClear.h"

namespace game {

/// Calls back once, when all its conditions are first found ready. It stops listening when it is destroyed.
class ConditionSubscriber : public IClear, public Tracked {
public:
    /// Tests at once. If the list is not ready it calls `conditionNotReady` and waits for condition updates, until the
    /// scene ends if `clearOnDestroy`. `conditionUpdated` is called before every test. Any action may be empty.
    void Init(Conditions conditionDatas, const Action& conditionNotReady, Action conditionCompleted,
              Action conditionUpdated = {}, bool clearOnDestroy = true);
    void Init(const Condition& conditionData, const Action& conditionNotReady, Action conditionCompleted,
              Action conditionUpdated = {}, bool clearOnDestroy = true);

    /// The result of the last test.
    bool IsReady() const { return _isReady; }

    /// Tests again without calling anything.
    void UpdateIsReady();

    /// Drops the actions and stops listening.
    void Clear() override;

private:
    void Evaluate();

    Conditions _conditionDatas;
    Action _conditionCompleted;
    Action _conditionUpdated;
    bool _isReady = false;
    bool _wasComplete = false;
    Subscription _updates;
};

}  // namespace game
