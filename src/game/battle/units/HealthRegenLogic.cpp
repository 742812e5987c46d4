/*
 * A countdown runs while the owner allows it, and its end applies one heal or drain if the unit is
 * in a permitted area, then starts the next. The list drives these countdowns for one unit.
 */
#include "game/battle/units/HealthRegenLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "game/battle/units/Health.h"
#include "game/scene/EffectController.h"
#include "game/ui/hud/DamageViewUI.h"

namespace game {

void RegenData::Describe(Fields& fields) {
    fields.Add("RegenTime", RegenTime);
    fields.Add("RegenCount", RegenCount);
    fields.Add("IsAllTeleportDestinationType", IsAllTeleportDestinationType);
    fields.Add("TeleportDestinationTypes", TeleportDestinationTypes);
}

void HealthRegenLogic::Init(Ref<Health> health, std::weak_ptr<IGetTeleportDestinationType> getTeleportDestinationType,
                            RegenData regenData, Ref<ICanRegen> canRegen, Ref<Object> showHealPoint,
                            CustomEffectData effectData) {
    _health = health;
    _getTeleportDestinationType = std::move(getTeleportDestinationType);
    _canRegen = canRegen;
    _showHealPoint = showHealPoint;
    _effectData = effectData;
    SetRegenData(std::move(regenData));
}

void HealthRegenLogic::SetRegenData(RegenData regenData) {
    // New data drops whatever part of the old wait had passed.
    _regenData = std::move(regenData);
    Restart();
}

void HealthRegenLogic::DoUpdate(float delta) {
    // While regeneration is held back the countdown stands still, and goes on from there later.
    if (_canRegen && _canRegen->CanRegen()) _regenLogic.TryUpdateWait(delta, [this] { Regen(); });
}

void HealthRegenLogic::Regen() {
    if (IsInItsArea()) {
        _health->Add(_regenData.RegenCount);
        // Checked after the heal: 10 points at 80 of 100 show a number, but at 95 they fill the
        // health and show none.
        if (_showHealPoint && _regenData.RegenCount > 0 && !_health->IsDie() && !_health->IsFullHp()) {
            DamageViewUI::Instance().ShowDamage(_showHealPoint->Position(), std::ceil(_regenData.RegenCount), false);
            if (_effectData.Effect) EffectController::Instance().Spawn(_effectData);
        }
    }
    // Restarts outside the area too, so a missed heal is lost, not saved up.
    Restart();
}

bool HealthRegenLogic::IsInItsArea() const {
    if (_regenData.IsAllTeleportDestinationType) return true;
    const auto unit = _getTeleportDestinationType.lock();
    return unit && std::ranges::count(_regenData.TeleportDestinationTypes, unit->TeleportDestinationType()) > 0;
}

void HealthRegenLogics::AddLast(std::shared_ptr<HealthRegenLogic> logic) {
    if (!Contains(logic)) _logics.push_back(std::move(logic));
}

void HealthRegenLogics::UpdateHealthRegenLogics(float delta) {
    // The copy keeps the loop valid and each logic alive while heals change the list. Removed ones
    // are skipped, and added ones wait for the next update.
    for (const auto& logic : std::vector(_logics)) {
        if (Contains(logic)) logic->DoUpdate(delta);
    }
}

bool HealthRegenLogics::Contains(const std::shared_ptr<HealthRegenLogic>& logic) const {
    return std::ranges::find(_logics, logic) != _logics.end();
}

}  // namespace game
