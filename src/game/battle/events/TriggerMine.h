#pragma once

#include "game/battle/events/Mine.h"

namespace game {

/// Beside a unit's collider, it lets that unit set off trigger mines.
class MineBeacon : public Component {};

/// A mine that explodes when a unit is in its trigger.
class TriggerMine : public Mine {
public:
    void Describe(Fields& fields) override;
    void TryUse(bool isForce) override;

private:
    void OnInit() override { ShowCircle(/*isActive=*/false); }
    void OnActivated() override { ShowCircle(/*isActive=*/true); }
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    void ShowCircle(bool isActive);

    Ref<Object> _deactivatedCircle;
    Ref<Object> _activeCircle;

    int _targetCount = 0;
};

}  // namespace game
