#pragma once

#include <memory>

#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/AbilityUnitData.h"
#include "game/battle/units/Unit.h"

namespace game {

/// Base of the units that think for themselves, by the list of abilities on their template.
class AbilityUnit : public Unit {
public:
    void Describe(Fields& fields) override;

    /// It makes its first choice.
    void PostInit() { _unitAI.PostInit(); }

    std::shared_ptr<UnitData> Data() const final { return _data; }

    void AttackAnim() final { _unitAI.OnAttackAnim.Raise(); }
    void EndAttackAnim() final { _unitAI.OnEndAttackAnim.Raise(); }

protected:
    /// Takes up its record, dresses and arms itself, which fills its health, and makes its abilities.
    void InitUnit(std::shared_ptr<AbilityUnitData> data, const Template<Armor>& armor, const WeaponTemplates& weapons,
                  const ForcedDamages& forceBaseDamages, TriggerAnimationDatas triggerAnimationDatas);

    /// Every frame once it is initialised, after its mind has had its turn.
    virtual void DoUpdate(float /*delta*/) {}

    virtual void OnDie() {}

    /// Dies for all to see, and is destroyed after that many seconds.
    void Perish(float bodyTime);

    void Clear() override;

private:
    void Update(float delta) final;

    AbilityDatas _abilityDatas;
    AbilityUnitAI _unitAI;
    std::shared_ptr<AbilityUnitData> _data;
    Subscription _died;
};

}  // namespace game
