#pragma once

#include <memory>
#include <optional>

#include "game/battle/ai/AbilityUnit.h"
#include "game/battle/ai/UnitAIData.h"
#include "game/battle/clones/CloneBuffLogic.h"

namespace game {

class ScaleUpObject;
class UnderCloneText;

/// The foot soldier of every side. `CloneFactory` makes it; its body stays for a moment after its death.
class Clone : public AbilityUnit {
public:
    void Describe(Fields& fields) override;

    /// From here on it can be found and hit.
    void Init(CloneSide side, CloneTargetType cloneTargetType, const Template<Armor>& armor,
              const WeaponTemplates& weapons, TeleportDestinationType teleportDestinationType, bool isLeader,
              double killRewardSum, int itemsPerReward, const ForcedDamages& forceBaseDamages);

    std::shared_ptr<UnitAIData> AIData() const { return std::static_pointer_cast<UnitAIData>(Data()); }
    game::CloneBuffLogic& CloneBuffLogic() { return _cloneBuffLogic.value(); }

private:
    void OnDie() override;

    std::shared_ptr<Health> CreateHealth();
    void InitView(CloneSide side, bool isLeader);

    Ref<MoveAgent> _moveAgent;
    Ref<UnderCloneText> _nameText;
    Ref<Object> _circleGameObject;  ///< Marks the player's enemies.
    Ref<ScaleUpObject> _spawnScaleUpObject;
    std::optional<game::CloneBuffLogic> _cloneBuffLogic;
};

}  // namespace game
