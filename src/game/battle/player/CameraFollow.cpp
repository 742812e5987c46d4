/*
 * Closes a fixed share of the gap to the target plus its offset in each physics step.
 */
#include "game/battle/player/CameraFollow.h"

#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(CameraFollow);

void CameraFollowData::Describe(Fields& fields) {
    fields.Add("Target", Target);
    fields.Add("Speed", Speed);
    fields.Add("Offset", Offset);
}

void CameraFollow::Describe(Fields& fields) {
    fields.Add("_defaultFollowData", _defaultFollowData);
}

void CameraFollow::PhysicsStep(float /*delta*/) {
    const CameraFollowData& data = _defaultFollowData;
    // At a speed of 0.125 a gap of 8 shrinks to 7, then to 6.125. The clamp prevents overshooting.
    if (data.Target) Owner().SetPosition(Lerp(Position(), data.Target->Position() + data.Offset, Clamp01(data.Speed)));
}

}  // namespace game
