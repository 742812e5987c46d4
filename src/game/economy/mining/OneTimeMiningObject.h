#pragma once

#include "engine/scene/Component.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/framework/PostInitManager.h"

namespace game {

class Guid;
class MiningObject;

/// Shows a mining object on the base once its condition is met. Mined out, it is gone for good.
class OneTimeMiningObject : public Component, public IPostInit {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    bool CanShowMiningObject() const;

private:
    void OnCreate() override { PostInitManager::TryInit(this); }
    void Complete();

    Ref<Guid> _guid;
    Ref<MiningObject> _miningObject;
    Condition _showConditionData;

    ConditionSubscriber _conditionSubscriber;
    Subscription _death;
};

}  // namespace game
