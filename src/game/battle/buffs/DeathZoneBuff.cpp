/*
 * Describes the asset and places a death zone under the player's object while the buff runs.
 * Activate keeps a reference to the zone, through which Deactivate destroys it.
 */
#include "game/battle/buffs/DeathZoneBuff.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "game/battle/player/Player.h"
#include "game/battle/units/UnitData.h"
#include "game/startup/GameController.h"

namespace game {

REGISTER_KIND(DeathZoneBuffAsset);

void DeathZoneBuffAsset::Describe(Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Add("DeathZonePrefab", DeathZonePrefab);
    fields.Add("DeathZoneData", DeathZoneData);
}

void DeathZoneBuff::Activate() {
    // The time is stamped before the prefab is checked, so that a buff without a zone still runs
    // out.
    StampEndTime();
    if (!Asset().DeathZonePrefab) {
        Log::Error("DeathZoneBuff: DeathZonePrefab is null");
        return;
    }
    Object& player = GameController::Instance().Player().Data()->PositionHolder().GetTransform();
    _deathZone = Asset().DeathZonePrefab.Instantiate(&player);
    _deathZone->Init(Asset().DeathZoneData);
}

void DeathZoneBuff::Deactivate() {
    // The reference is empty if Activate found no prefab.
    if (_deathZone) _deathZone->Owner().Destroy();
}

}  // namespace game
