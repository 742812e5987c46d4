#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/battle/events/ArenaEvent.h"

namespace game {

/// Starts one of the arena's events now and then, never two at once and never during a barrage.
class ArenaEventController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    bool IsAvailable() const { return _conditionSubscriber.IsReady(); }

private:
    void Update(float delta) override;
    void OnDestroy() override;

    void TryStartEvent();

    float _useCooldawn = 10;            ///< Seconds between two tries,
    float _useAfterCannonCooldawn = 5;  ///< and after one that met a barrage.
    Condition _activateCondition;
    std::vector<std::shared_ptr<ArenaEventData>> _arenaEventDatas;

    std::vector<std::unique_ptr<ArenaEvent>> _arenaEvents;
    ConditionSubscriber _conditionSubscriber;
    float _tryToUseTime = 0;
};

}  // namespace game
