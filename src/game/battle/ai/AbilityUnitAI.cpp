/*
 * Builds a unit's abilities from their records and keeps one of them current. Init must come
 * before PostInit, which prepares the abilities and makes the first choice; from then on DoUpdate
 * runs the current ability and chooses anew once it stops playing. The order of the list is the
 * order of priority.
 */
#include "game/battle/ai/AbilityUnitAI.h"

#include <stdexcept>

namespace game {

void AbilityUnitAI::Init(const AbilityDatas& datas, std::shared_ptr<IAbilityUnitData> data) {
    _data = std::move(data);
    CreateAbilities(datas);
}

void AbilityUnitAI::CreateAbilities(const AbilityDatas& datas) {
    for (const auto& record : datas) {
        if (record) _abilities.push_back(_datas.emplace_back(record)->CreateImplementation(*this));
    }
    _cooling.reserve(_abilities.size());
}

void AbilityUnitAI::PostInit() {
    for (const auto& ability : _abilities) ability->Prepare();
    _isPrepared = true;
    // A failed choice is this unit's trouble, and must not break off whoever is making it.
    Guarded(nullptr, [this] { PlayAI(); });
}

void AbilityUnitAI::DoUpdate(float delta) {
    // The others have no cooldown left to count.
    std::erase_if(_cooling, [delta](Ability* ability) { return !ability->DoUpdateCooldown(delta); });
    // Cooldowns count down even before PostInit, but nothing is chosen or played until then.
    if (!_isPrepared) return;
    if (_currentAbility) _currentAbility->DoUpdate(delta);
    if (!_currentAbility || !_currentAbility->IsPlay()) PlayAI();
}

void AbilityUnitAI::PlayAI() {
    if (_currentAbility) _currentAbility->Clear(false);
    Ability* chosen = nullptr;
    for (const auto& ability : _abilities) {
        // IsAvailable comes first in the test, so it is asked of every ability even after one is
        // chosen, and its side effects, such as taking a nearer enemy, still happen.
        if (ability->IsAvailable() && !chosen) chosen = ability.get();
    }
    if (!chosen) throw std::logic_error("None of the unit's abilities is available");
    _currentAbility = chosen;
    OnCurrentAbilityChanged.Raise();
    chosen->Play();
}

void AbilityUnitAI::Clear() {
    if (_currentAbility) _currentAbility->Clear(true);
}

}  // namespace game
