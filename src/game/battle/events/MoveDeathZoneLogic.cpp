/*
 * Alternates between resting on a point and travelling to another. The zone is locked for the
 * journey and unlocked on arrival, when the next rest begins. With two points 3 apart and a speed
 * of 1, the journey takes about 2.9 seconds, as it ends within the tolerance of 0.1.
 */
#include "game/battle/events/MoveDeathZoneLogic.h"

#include "engine/scene/SceneFields.h"
#include "game/battle/events/DeathZone.h"
#include "game/framework/Helper.h"

namespace game {

void MoveDeathZoneData::Describe(Fields& fields) {
    fields.Add("Points", Points);
    fields.Add("CanMove", CanMove);
    fields.Add("ChangeTargetTime", ChangeTargetTime);
    fields.Add("Speed", Speed);
    fields.CheckFilled("Points", Points);
    fields.Check("Points", !CanMove || Points.size() > 1, "a zone that moves needs at least two");
}

void MoveDeathZoneLogic::Init(DeathZone& zone, const MoveDeathZoneData& data) {
    _deathZone = zone;
    _data = &data;
    // Needs at least one point to draw from.
    _target = *Helper::Random(data.Points);
    zone.Owner().SetPosition(_target->Position());
    Stay();
}

void MoveDeathZoneLogic::DoUpdate(float delta) {
    if (!_deathZone) return;
    _changeTargetLogic.TryUpdateWait(delta, [this] { ChangeTarget(); });
    if (!_isMoving) return;

    // Read anew on each update, so a point that moves is followed.
    const Vec3 target = _target->Position();
    _deathZone->Owner().SetPosition(MoveTowards(_deathZone->Position(), target, _data->Speed * delta));
    if (glm::distance(_deathZone->Position(), target) > DistanceTolerance) return;
    _deathZone->Unlock();
    Stay();
}

void MoveDeathZoneLogic::Stay() {
    _isMoving = false;
    // Without CanMove the wait never starts, so the target never changes.
    if (_data->CanMove) _changeTargetLogic.Start(_data->ChangeTargetTime);
}

void MoveDeathZoneLogic::ChangeTarget() {
    const Ref<Object>* next = Helper::RandomExcept(_data->Points, _target);
    // Without another point the zone stays unlocked where it is, and no new wait is started.
    if (!next) return;
    _target = *next;
    _isMoving = true;
    _deathZone->Lock();
}

}  // namespace game
