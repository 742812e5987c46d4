#pragma once

#include <memory>
#include <optional>

#include "game/battle/ai/AbilityUnitAI.h"
#include "game/battle/ai/UnitAIData.h"
#include "game/battle/clones/CloneBuffLogic.h"
#include "game/battle/units/Unit.h"

namespace game {

class ScaleUpObject;
class UnderCloneText;

/// The foot soldier of every side. `CloneFactory` makes it; its body stays for a moment after its death.
class Clone : public Unit {
public:
    void Describe(Fields& fields) override;

    /// From here on it can be found and hit.
    void Init(CloneSide side, CloneTargetType cloneTargetType, const Template<Armor>& armor,
              const WeaponTemplates& weapons, TeleportDestinationType teleportDestinationType, bool isLeader,
              double killRewardSum, int itemsPerReward, const ForcedDamages& forceBaseDamages);

    /// It makes its first choice.
    void PostInit() { _unitAI.PostInit(); }

    std::shared_ptr<UnitData> Data() const override { return _data; }
    const std::shared_ptr<UnitAIData>& AIData() const { return _data; }
    game::CloneBuffLogic& CloneBuffLogic() { return _cloneBuffLogic.value(); }

    void AttackAnim() override { _unitAI.OnAttackAnim.Raise(); }
    void EndAttackAnim() override { _unitAI.OnEndAttackAnim.Raise(); }

private:
    void Update(float delta) override;
    void Clear() override;

    std::shared_ptr<Health> CreateHealth();
    void InitView(CloneSide side, bool isLeader);
    void OnDie();

    AbilityDatas _abilityDatas;
    Ref<MoveAgent> _moveAgent;
    Ref<UnderCloneText> _nameText;
    Ref<Object> _circleGameObject;  ///< Marks the player's enemies.
    Ref<ScaleUpObject> _spawnScaleUpObject;
    AbilityUnitAI _unitAI;
    std::shared_ptr<UnitAIData> _data;
    std::optional<game::CloneBuffLogic> _cloneBuffLogic;
    Subscription _died;
};

}  // namespace game
