#pragma once

#include "game/battle/units/TeleportDestinationType.h"
#include "game/conditions/ConditionSubscriber.h"
#include "game/ui/widgets/ActivateView.h"

namespace game {

class ProgressBarUI;
class TeleportBeacon;

/// A trigger that sends units to another area: the player after standing in it for a moment, others at once.
class Teleport : public ActivateView {
public:
    void Describe(Fields& fields) override;

    Object& ToPoint() const { return *_toPoint; }

    /// Starts the wait; false for any unit but the player.
    bool TryStartTeleportPlayer(TeleportBeacon& beacon);
    void UpdateTeleportPlayer(float delta);

    /// Moves the player only if the wait is over.
    void EndTeleportPlayer();
    void TeleportObject(TeleportBeacon& beacon);

    Event<TeleportBeacon&> OnTeleported;

private:
    void OnInit() override;
    void Update(float delta) override { UpdateTeleportPlayer(delta); }
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    bool IsWaitOver() const;
    void ShowProgress() const;

    Ref<Object> _toPoint;
    Conditions _showConditions;
    TeleportDestinationType _teleportDestinationType = TeleportDestinationType::None;
    Ref<ParticleEmitter> _fromEffect;
    Ref<ParticleEmitter> _toEffect;
    Ref<ProgressBarUI> _progressBarUI;
    ConditionSubscriber _showSubscriber;
    Ref<TeleportBeacon> _playerBeacon;  ///< Set while the player waits.
    float _currentPlayerTeleportTime = 0;
};

}  // namespace game
