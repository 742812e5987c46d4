/*
 * Arms a mine after a countdown, then lets it explode at most once. Its state lives in the shared
 * info, through which the event learns that it is used.
 */
#include "game/battle/events/Mine.h"

#include "engine/scene/SceneFields.h"
#include "game/scene/EffectController.h"

namespace game {

REGISTER_KIND(Mine);

void MineData::Describe(Fields& fields) {
    fields.Add("DamageInRadiusData", DamageInRadiusData);
    fields.Add("ActivateTime", ActivateTime);
}

void Mine::Describe(Fields& fields) {
    fields.Add("_damageEffectData", _damageEffectData);
}

void Mine::Init(const MineData& data, std::shared_ptr<MineInfo> info) {
    _data = data;
    _info = std::move(info);
    _damageRule.emplace(data.DamageInRadiusData);
    _activateTimeLogic.Start(data.ActivateTime);
    OnInit();
}

void Mine::TryUse(bool /*isForce*/) {
    if (!IsActivated() || _info->IsUsed) return;
    // Set before the damage, so that a call back into this mine while it is dealt returns at once.
    _info->IsUsed = true;
    _damageRule->Damage({.CenterPoint = Position()});
    if (_damageEffectData.Validate(false)) EffectController::Instance().Spawn(_damageEffectData);
    Owner().Destroy();
}

void Mine::Update(float delta) {
    _activateTimeLogic.TryUpdateWait(delta, [this] {
        _info->IsActivated = true;
        // Runs before the try, so that a kind can start here whatever its TryUse waits for.
        OnActivated();
        TryUse(/*isForce=*/false);
    });
}

void Mine::OnDestroy() {
    // Tells the event even when the mine is removed without exploding.
    if (_info) _info->IsUsed = true;
}

}  // namespace game
