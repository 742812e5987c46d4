/*
 * Sends units that touch the trigger to a target point. A contact is resolved to a beacon; the
 * player's beacon is stored and a wait is counted in updates, while other units go on at once.
 * EndTeleportPlayer closes the wait, whether the time is up or the player steps out. Both routes
 * move the unit through TeleportObject.
 */
#include "game/base/teleports/Teleport.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneFields.h"
#include "game/base/teleports/TeleportBeacon.h"
#include "game/battle/units/Unit.h"
#include "game/battle/units/UnitData.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/widgets/ProgressBarUI.h"

namespace game {

REGISTER_KIND(Teleport);

void Teleport::Describe(Fields& fields) {
    ActivateView::Describe(fields);
    fields.Require("_toPoint", _toPoint);
    fields.Add("_showConditions", _showConditions);
    fields.Add("_teleportDestinationType", _teleportDestinationType);
    fields.Add("_fromEffect", _fromEffect);
    fields.Add("_toEffect", _toEffect);
    fields.Require("_progressBarUI", _progressBarUI);
}

void Teleport::OnInit() {
    _showSubscriber.Init(
        _showConditions, [this] { Hide(); }, [this] { Show(); });
    _progressBarUI->Hide();
}

void Teleport::OnContactEnter(Collider& other) {
    TeleportBeacon* beacon = TeleportBeacon::Of(other);
    // A false result means that the unit isn't the player, so it is moved without a wait.
    // Colliders without a ready beacon are ignored.
    if (beacon && !TryStartTeleportPlayer(*beacon)) TeleportObject(*beacon);
}

void Teleport::OnContactExit(Collider& other) {
    // The beacons are compared so that another unit leaving the trigger doesn't end the player's
    // wait.
    if (_playerBeacon && _playerBeacon == TeleportBeacon::Of(other)) EndTeleportPlayer();
}

bool Teleport::TryStartTeleportPlayer(TeleportBeacon& beacon) {
    if (!beacon.Unit()->Data()->IsPlayer()) return false;
    _playerBeacon = beacon;
    // Each entry counts from 0, so short visits don't add up.
    _currentPlayerTeleportTime = 0;
    _progressBarUI->Show();
    ShowProgress();
    return true;
}

void Teleport::UpdateTeleportPlayer(float delta) {
    if (!_playerBeacon) return;
    _currentPlayerTeleportTime += delta;
    ShowProgress();
    if (IsWaitOver()) EndTeleportPlayer();
}

void Teleport::EndTeleportPlayer() {
    if (!_playerBeacon) return;
    // Has to come before the time is reset below, as IsWaitOver reads it. With a
    // PlayerTeleportTime of 2, a player who leaves at 1.5 stays put, and one who reaches 2 is
    // moved.
    if (IsWaitOver()) TeleportObject(*_playerBeacon);
    _progressBarUI->Hide();
    _currentPlayerTeleportTime = 0;
    _playerBeacon = nullptr;
}

void Teleport::TeleportObject(TeleportBeacon& beacon) {
    const std::shared_ptr<UnitData> data = beacon.Unit()->Data();
    data->PositionHolder().SetPosition(_toPoint->Position());
    data->SetTeleportDestinationType(_teleportDestinationType);
    if (_fromEffect) _fromEffect->Play();
    if (_toEffect) _toEffect->Play();
    // Raised last, so listeners find the new position and destination type already set.
    OnTeleported.Raise(beacon);
}

bool Teleport::IsWaitOver() const {
    return _currentPlayerTeleportTime >= Facade::Settings().PlayerTeleportTime;
}

void Teleport::ShowProgress() const {
    _progressBarUI->SetValue(_currentPlayerTeleportTime, Facade::Settings().PlayerTeleportTime);
}

}  // namespace game
