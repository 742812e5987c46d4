/*
 * Fits a line, its object, the hit effect and the texture scales to the two ends given to each
 * Draw call.
 */
#include "game/battle/projectiles/LaserBeam.h"

#include "engine/effects/LineRenderer.h"
#include "engine/scene/SceneFields.h"

namespace game {

REGISTER_KIND(LaserBeam);

void LaserBeam::Describe(Fields& fields) {
    fields.Add("_laser", _laser);
    fields.Add("_hitEffect", _hitEffect);
    fields.Add("_hitOffset", _hitOffset);
    fields.Add("_mainTextureLength", _mainTextureLength);
    fields.Add("_noiseTextureLength", _noiseTextureLength);
    fields.Add("Length", Length);
}

void LaserBeam::Draw(Vec3 first, Vec3 second) {
    if (!_laser) return;
    const Quat facing = LookRotation(second - first);
    _laser->SetPoints(first, second);
    Owner().SetPosition(first);
    Owner().SetRotation(facing);
    if (_hitEffect) {
        // Steps back from the far end towards the near one, so a positive offset keeps the effect
        // in front of the surface.
        _hitEffect->SetPosition(second + Normalised(first - second) * _hitOffset);
        _hitEffect->SetRotation(facing);
    }

    const float distance = glm::distance(first, second);
    // At distance 4 and 0.5 repeats a unit, the scale is 2. Y and W keep their configured values.
    Length.x = distance * _mainTextureLength;
    Length.z = distance * _noiseTextureLength;
    _laser->SetTextureScale("_MainTex", {Length.x, Length.y});
    _laser->SetTextureScale("_Noise", {Length.z, Length.w});
}

}  // namespace game
