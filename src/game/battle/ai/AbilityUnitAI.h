#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/battle/ai/Ability.h"

namespace game {

using AbilityDatas = std::vector<std::shared_ptr<AbilityData>>;

/// A unit's mind: whenever its ability ends, it asks them all and plays the first that is available.
class AbilityUnitAI {
public:
    void Init(const AbilityDatas& datas, std::shared_ptr<IAbilityUnitData> data);

    /// Empty entries are skipped.
    void CreateAbilities(const AbilityDatas& datas);

    /// Prepares the abilities and makes the first choice, once the unit is complete.
    void PostInit();
    void DoUpdate(float delta);

    /// Throws when no ability is available; the next frame tries again.
    void PlayAI();

    /// When the unit goes away.
    void Clear();

    IAbilityUnitData& Data() const { return *_data; }

    Event<> OnCurrentAbilityChanged;
    Event<> OnAttackAnim;
    Event<> OnEndAttackAnim;

private:
    friend class Ability;

    std::shared_ptr<IAbilityUnitData> _data;
    AbilityDatas _datas;
    std::vector<std::unique_ptr<Ability>> _abilities;
    std::vector<Ability*> _cooling;  ///< Those of `_abilities` whose cooldown has not yet run out.
    Ability* _currentAbility = nullptr;
    bool _isPrepared = false;
};

}  // namespace game
