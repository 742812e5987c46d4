#pragma once

#include <memory>

#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/IGetWeight.h"
#include "game/framework/WaitTimeLogic.h"

namespace game {

class ArenaEvent;

/// An entry of an arena's list of events.
struct ArenaEventData : Described {
    void Describe(Fields& fields) override;

    /// The entry must outlive the event.
    virtual std::unique_ptr<ArenaEvent> CreateArenaEvent() const = 0;

    float Weight = 0;
    float Duration = 0;  ///< Scaled seconds.
    Condition ActiveCondition;
};

/// Something that changes the field for a while.
class ArenaEvent : public IGetWeight {
public:
    explicit ArenaEvent(const ArenaEventData& data);

    float GetWeight() const override { return Data.Weight; }
    virtual bool IsReady() const { return _conditionSubscriber.IsReady(); }
    bool IsActivate() const { return _isActivate; }

    virtual void Activate();
    void DoUpdate(float delta);
    virtual void Deactivate();

    /// Takes away what it has put on the field. `onDestroy` says that the scene is going away.
    virtual void Clear(bool /*onDestroy*/) { _durationLogic.Clear(); }

    const ArenaEventData& Data;

protected:
    virtual void OnUpdated(float /*delta*/) {}

private:
    ConditionSubscriber _conditionSubscriber;
    bool _isActivate = false;
    WaitTimeLogic _durationLogic;
};

}  // namespace game
